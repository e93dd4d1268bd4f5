#pragma once

// A step of the authoring companion, as wordproc runs it from its command
// line or a script line: "NAME WORD... [--OPTION[=VALUE]]...".
//
// Each step is a row of the step table (StepTable.cpp): its name, what it
// takes, and the function that runs it. A new step is a file with its
// function and one row more.

#include "StepArguments.h"

#include <functional>
#include <string_view>
#include <vector>

namespace pathwise::window {
class Application;
}

namespace pathwise::wordproc {

class StepLog;

enum class StepOutcome {
    done,
    failed,  // told on the log; the steps after it do not run
    aborted, // the user ended the tracker's part: the steps after it do not run
};

struct StepContext {
    window::Application& app;
    StepLog& log;
};

struct StepSpec {
    std::string_view name;
    std::string_view usage;   // the words and options after the name
    std::string_view summary; // what it does, one line
    std::size_t fewestWords;
    std::size_t mostWords; // kAnyNumber: no limit
    std::vector<OptionSpec> options;
    std::function<StepOutcome(StepContext&, const StepArguments&)> run;
};

inline constexpr std::size_t kAnyNumber = static_cast<std::size_t>(-1);

} // namespace pathwise::wordproc
