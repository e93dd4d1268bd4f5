#pragma once

// Runs the steps of a command line or a script: every line is checked
// before the first one runs, then they run in order until one fails or the
// user aborts.

#include "ScriptFile.h"
#include "Step.h"

#include <string>
#include <variant>
#include <vector>

namespace pathwise::wordproc {

// wordproc's exit status.
inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 1;  // a step could not do its work
inline constexpr int kExitUsage = 2;   // a command line or script wordproc does not understand
inline constexpr int kExitAborted = 3; // the user ended the tracker without an answer

struct PlannedStep {
    const StepSpec* spec;
    StepArguments arguments;
};

// The steps the lines name, or what is wrong with the first wrong line.
// `source` names where the lines come from in the message ("steps.txt").
std::variant<std::vector<PlannedStep>, std::string> planSteps(const std::vector<ScriptLine>& lines,
                                                              const std::string& source);

int runSteps(StepContext& context, const std::vector<PlannedStep>& steps);

} // namespace pathwise::wordproc
