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
    // A picture, `index` its resource in the topic.
    void addPicture(std::string name, int index, PicturePlace place, const TextStyle& style);

    // Where the next piece will stand; no text added later joins a piece before it.
    [[nodiscard]] std::size_t boundary();
    // The pieces from `start` on (text and pictures) lead to `link` (a field's result).
    void linkFrom(std::size_t start, const Link& link);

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
    bool joinable_ = true; // the next text may join the last piece
};

} // namespace pathwise::helpsource
