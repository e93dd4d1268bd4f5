#include "HelpMacro.h"

#include "window/AsciiCase.h"

#include <array>
#include <utility>

namespace pathwise::winhelp {

namespace {

constexpr std::array<std::pair<std::string_view, HelpMacro>, 8> kMacros{{
    {"History", HelpMacro::history},
    {"Print", HelpMacro::print},
    {"PrinterSetup", HelpMacro::printerSetup},
    {"Next", HelpMacro::next},
    {"Prev", HelpMacro::previous},
    {"Contents", HelpMacro::contents},
    {"Back", HelpMacro::back},
    {"Exit", HelpMacro::exit},
}};

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

} // namespace

HelpMacro ParseHelpMacro(std::string_view text) {
    const std::string_view macro = trimmed(text);
    const auto open = macro.find('(');
    if (open == std::string_view::npos || macro.back() != ')')
        return HelpMacro::unknown;
    // The macros the viewer knows take no arguments.
    if (!trimmed(macro.substr(open + 1, macro.size() - open - 2)).empty())
        return HelpMacro::unknown;
    const std::string_view name = trimmed(macro.substr(0, open));
    for (const auto& [known, kind] : kMacros)
        if (window::equalsIgnoringCase(name, known))
            return kind;
    return HelpMacro::unknown;
}

} // namespace pathwise::winhelp
