#pragma once

// Gathers one paragraph's pieces as the reader meets them and makes hot
// spots: hidden text right after double-underlined or struck-through text
// makes that text a jump, after underlined text a pop-up. Hidden text after
// anything else is dropped, as is the hidden text itself in every case.

#include "HelpTopic.h"

#include <string>
#include <string_view>

namespace pathwise::helpsource {

class ParagraphBuilder {
public:
    void addText(std::string_view utf8, const TextStyle& style);
    void addHidden(std::string_view utf8);
    void addTab(const TextStyle& style);
    void addLineBreak();
    void addPicture(std::string name, PicturePlace place, const TextStyle& style);

    // The last character shown, 0 when there is none.
    [[nodiscard]] char lastCharacter() const;
    // Takes back the last character when it is `mark` (a footnote's mark).
    void dropLastCharacter(char mark);

    [[nodiscard]] bool empty() const { return inlines_.empty(); }
    // The paragraph so far, with this format; the builder starts afresh.
    [[nodiscard]] Paragraph finish(const ParagraphFormat& format, int markHalfPoints);

private:
    void settleHidden();
    void add(Inline piece);

    std::vector<Inline> inlines_;
    std::string hidden_;
};

} // namespace pathwise::helpsource
