#pragma once

// The macros the viewer runs: a name, then its arguments in parentheses;
// names match without regard to case. Any other text is unknown.

#include <string_view>

namespace pathwise::winhelp {

enum class HelpMacro {
    unknown,
    history,      // History(): opens the history window
    print,        // Print(): prints the topic shown
    printerSetup, // PrinterSetup(): the printer's settings
    next,         // Next(): the topic after the one shown
    previous,     // Prev(): the topic before it
    contents,     // Contents(): the contents topic
    back,         // Back(): the topic shown before
    exit,         // Exit(): the viewer closes
};

[[nodiscard]] HelpMacro ParseHelpMacro(std::string_view text);

} // namespace pathwise::winhelp
