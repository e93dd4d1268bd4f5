#pragma once

#include "window/Color.h"
#include "window/TextFont.h"

#include <string>

namespace pathwise::window {

// One drawing operation as data, kept by the recording paint context.
struct PaintRecord {
    enum class Kind { text, transparentText, fill, bitmap };

    Kind kind = Kind::text;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::string text; // the text drawn, or the bitmap's resource name
    Color foreground; // text colour; the fill colour of a fill
    Color background; // background of opaque text
    TextFont font{};  // the font of a text

    friend bool operator==(const PaintRecord&, const PaintRecord&) = default;
};

// The record as one line of text; colours are written as rrggbb in hex and
// texts in double quotes with '"', '\' and control characters escaped; a
// text in another font than the standard one ends with that font:
//   text 20 32 "Overview" fg=000000 bg=ffffff       (point, colours)
//   transparent-text 20 32 "Overview" fg=000000
//   transparent-text 8 70 "Ovens" fg=008000 font=sans-20-underline
//   fill 0 0 100 16 color=00ffff                     (point, size, colour)
//   bitmap 10 32 14 15 "OpenLevel"                   (point, size, name)
[[nodiscard]] std::string formatPaintRecord(const PaintRecord& record);

// A colour as rrggbb in lower-case hex.
[[nodiscard]] std::string formatColor(Color color);

} // namespace pathwise::window
