#pragma once

// The footnotes that describe a topic. Its mark is the character written
// just before the footnote in the text, and is repeated at the start of the
// footnote's own text in most sources:
//   #  a context string of the topic (several are aliases)
//   $  the topic's title
//   K  keywords, separated by ';'
//   +  the browse sequence, "name:code" or a code ("auto" when empty)
//   !  macros run when the topic is shown, separated by ';'
// Other marks (build tags, macros, comments) are read and left alone.

#include "HelpTopic.h"

#include <string>
#include <string_view>

namespace pathwise::helpsource {

struct Footnote {
    char mark = 0; // 0: no mark found
    std::string value;
};

// Whether a character is a footnote mark.
[[nodiscard]] bool IsFootnoteMark(char c);

// The footnote of this text; `markBefore` is the character in the text just
// before it (0 if none).
[[nodiscard]] Footnote ReadFootnote(std::string_view text, char markBefore);

void ApplyFootnote(HelpTopic& topic, const Footnote& note);

} // namespace pathwise::helpsource
