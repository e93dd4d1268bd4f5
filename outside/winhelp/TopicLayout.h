#pragma once

// A topic's paragraphs laid out for a width: every piece of text and every
// picture with its box, its font and colour, and the hot spot it belongs
// to. Lines break at spaces; a word wider than the line stands on a line of
// its own. Texts of one look that follow each other on a line are one piece.
//
// Distances of the source (twips) become pixels of a 96 dots-per-inch screen.
// Tabs go to the paragraph's next tab stop, else to the next half inch (on a
// first line that hangs left of the indent, to the indent). A
// picture {bmc} sits on the base line like a character; {bml} and {bmr}
// stand at the left or right margin from the line they start on, and the
// lines beside them are made narrower. Justified paragraphs are laid out
// flush left. A picture that was not found shows its name in brackets.

#include "HelpTopic.h"
#include "HotSpotColours.h"
#include "TopicPage.h"
#include "window/Color.h"
#include "window/Geometry.h"
#include "window/PaintContext.h"
#include "window/TextFont.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace pathwise::winhelp {

struct LaidPiece {
    enum class Kind { text, picture };

    Kind kind = Kind::text;
    window::Rect box; // from the layout's top left corner
    std::string text; // a text; a picture's key (see PagePicture)
    window::TextFont font;
    window::Color colour;
    int link = -1; // its hot spot: an index of TopicLayout::links
};

struct TopicLayout {
    std::vector<LaidPiece> pieces; // top to bottom
    std::vector<helpsource::Link> links;
    int height = 0;    // to the bottom of the last line or picture
    int usedWidth = 0; // to the right edge of the rightmost piece

    // The hot spot at a point of the layout.
    [[nodiscard]] std::optional<helpsource::Link> linkAt(window::Point at) const;
};

// Lays out the paragraphs for `width` pixels, measuring text with `measure`
// (whose font is the standard one again afterwards).
[[nodiscard]] TopicLayout LayOutParagraphs(std::span<const helpsource::Paragraph> paragraphs,
                                           int width, window::PaintContext& measure,
                                           const TopicPage& page, const HotSpotColours& colours);

} // namespace pathwise::winhelp
