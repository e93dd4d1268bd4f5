#pragma once

// A topic of an author's help project as the tracker will list it: its
// place among the rows (its position, the number the tracker asks the
// viewer for), its level in the outline, and the names that tie it to the
// author's topic.

#include <cstddef>
#include <string>

namespace pathwise::wordproc {

struct AdoptedTopic {
    std::size_t topic = 0;     // its index in the project's source order
    std::string authorContext; // the author's context string the alias leads to
    std::string title;         // its '$' title, else its first line of text
    int level = 1;             // 1 to 9
    std::string context{};     // "top" + 7 digits of its position + its level digit
};

} // namespace pathwise::wordproc
