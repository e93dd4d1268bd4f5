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
// flush left. A picture that was not found or cannot be read is a framed box
// with its name; a picture the viewer does not draw (a metafile) a framed box
// of its size with its note. The hot spots of a picture follow its piece,
// a visible one as an empty frame, an invisible one as an area. A line spacing (\sl) makes a line
// at least or exactly that high.
//
// A table row stands below the paragraph before it: each cell at its
// edges' place, its paragraphs laid out for its width less its padding, the
// row as high as its highest cell; thin rules frame the cells.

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
    enum class Kind {
        text,
        picture,
        frame, // a thin frame round the box, `text` inside it in `font`
        rule,  // the box filled in `colour`: a table's line
        area,  // not drawn: an invisible hot spot of a picture
    };

    Kind kind = Kind::text;
    window::Rect box; // from the layout's top left corner
    std::string text; // a text; a picture's key (see PagePicture); a frame's note
    window::TextFont font;
    window::Color colour;
    int link = -1; // its hot spot: an index of TopicLayout::links
};

struct TopicLayout {
    std::vector<LaidPiece> pieces; // top to bottom
    std::vector<helpsource::Link> links;
    int height = 0;    // to the bottom of the last line or picture
    int usedWidth = 0; // to the right edge of the rightmost piece

    // The hot spot at a point of the layout (a picture's hot spot before the
    // picture).
    [[nodiscard]] std::optional<helpsource::Link> linkAt(window::Point at) const;
};

// Lays out the paragraphs for `width` pixels, measuring text with `measure`
// (whose font is the standard one again afterwards).
[[nodiscard]] TopicLayout LayOutParagraphs(std::span<const helpsource::Paragraph> paragraphs,
                                           int width, window::PaintContext& measure,
                                           const TopicPage& page, const HotSpotColours& colours);

} // namespace pathwise::winhelp
