#pragma once

// A command's words after its name: operands in order, and the options the
// command allows. An option is "--name" (a switch) or "--name VALUE" (also
// written "--name=VALUE"); after "--" every word is an operand.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pathwise::deskctl {

class Arguments {
public:
    // `allowed` lists the options as a usage line writes them, separated by
    // spaces: "--ctrl --timeout=MS" (a "=" marks an option with a value).
    // Throws Failure for an option not allowed or a value missing.
    static Arguments parse(const std::vector<std::string>& words, std::string_view allowed);

    [[nodiscard]] std::size_t count() const { return operands_.size(); }
    [[nodiscard]] const std::string& operator[](std::size_t index) const {
        return operands_.at(index);
    }
    [[nodiscard]] bool has(std::size_t index) const { return index < operands_.size(); }
    [[nodiscard]] bool flag(std::string_view name) const;
    [[nodiscard]] std::optional<std::string> value(std::string_view name) const;

private:
    std::vector<std::string> operands_;
    std::map<std::string, std::string, std::less<>> options_;
};

} // namespace pathwise::deskctl
