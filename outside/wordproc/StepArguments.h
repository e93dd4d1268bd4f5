#pragma once

// The words of a step after its name: the plain words in order, and the
// options "--NAME=VALUE" (a number or a text) and "--NAME" (a switch) that
// the step takes.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pathwise::wordproc {

enum class OptionKind { number, text, flag };

struct OptionSpec {
    std::string_view name;
    OptionKind kind;
};

class StepArguments {
public:
    // The arguments, or a message that says what is wrong with them.
    // "--" ends the options: every word after it is a plain word.
    static std::variant<StepArguments, std::string> parse(const std::vector<std::string>& words,
                                                          const std::vector<OptionSpec>& options);

    const std::vector<std::string>& words() const { return words_; }
    std::int16_t number(std::string_view name, std::int16_t fallback) const;
    std::string text(std::string_view name, const std::string& fallback = {}) const;
    bool flag(std::string_view name) const;

private:
    std::vector<std::string> words_;
    std::map<std::string, std::string, std::less<>> options_;
};

} // namespace pathwise::wordproc
