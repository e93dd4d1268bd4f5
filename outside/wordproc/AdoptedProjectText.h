#pragma once

// The text of a help project with the tracker's entries in it, as adopt
// writes it:
//
//   [MAP]                           the first [MAP] section (made when there is none)
//   top00000001<TAB>0<TAB>;Welcome  the tracker's entries, first
//   top00000012<TAB>1<TAB>;Tools
//   IDH_CONTENTS 1                  every line the section had, after them
//   ...
//   [ALIAS]                         the first [ALIAS] section (made when there is none)
//   IDH_INK = IDH_PEN               every line it had, then
//   top00000001=IDH_CONTENTS        one line per entry, tying it to the author's topic
//   top00000012=IDH_TOOLS
//
// Adopt's own lines are recognised when it runs again: an entry of the run
// that opens the first [MAP] section whose context an alias line of that
// form ties to a topic, and that alias line. They are replaced; every other
// line stays as it is, line end included. An entry of that run that adopt
// did not write is refused: the tracker would read it as one of its topics.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pathwise::wordproc {

struct ProjectChange {
    std::string text;                   // the new project
    std::vector<std::string> removed;   // adopt's earlier lines, without line ends
    std::vector<std::string> added;     // its new lines
    std::optional<std::string> refusal; // why nothing can be written; then text is empty
};

// `mapLines` are the library's: its [MAP] header, then one line per entry.
// New lines end as the project's first line does.
[[nodiscard]] ProjectChange adoptedProjectText(std::string_view project,
                                               const std::vector<std::string>& mapLines,
                                               const std::vector<std::string>& aliasLines);

// "top" + 8 digits: a context string adopt writes.
[[nodiscard]] bool isAdoptedContext(std::string_view context);

} // namespace pathwise::wordproc
