#pragma once

// deskctl's commands: name, operands, options, what it does, and its handler.

#include "Context.h"

#include <cstddef>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace pathwise::deskctl {

struct Command {
    using Handler = void (*)(Context&);

    std::string_view name;
    // As a usage line writes them: "HWND MSG [WPARAM [LPARAM [TEXT]]]".
    // Every operand from the first '[' on may be left out.
    std::string_view operands;
    // As Arguments::parse takes them: "--right --ctrl --timeout=MS".
    std::string_view options;
    std::string_view summary;
    Handler run;

    [[nodiscard]] std::size_t minOperands() const;
    [[nodiscard]] std::size_t maxOperands() const;
    [[nodiscard]] std::string usage() const;
};

[[nodiscard]] std::span<const Command> commands();
[[nodiscard]] const Command* findCommand(std::string_view name);
void printUsage(std::ostream& out);

} // namespace pathwise::deskctl
