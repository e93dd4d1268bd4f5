#pragma once

// A script of steps: one step a line, its words as on the command line,
// separated by blanks. Blanks between double quotes belong to the word
// (--exclude="the and"; "recipe library"), where \" and \\ stand for a
// quote and a backslash. Blank lines and lines whose first word begins with
// '#' are left out.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pathwise::wordproc {

struct ScriptLine {
    int number; // from 1
    std::vector<std::string> words;
};

// The lines, or what is wrong ("line 3: ...").
std::variant<std::vector<ScriptLine>, std::string> readScript(std::string_view script);

} // namespace pathwise::wordproc
