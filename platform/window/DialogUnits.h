#pragma once

#include "window/Geometry.h"

namespace pathwise::window {

// Dialog templates measure in dialog units, which follow the dialog's font: a
// horizontal unit is a quarter of the font's average character width, a
// vertical unit an eighth of its character height.
struct DialogBaseUnits {
    int averageCharWidth = 8;
    int charHeight = 16;
};

// A position and size in dialog units.
struct DialogRect {
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;

    friend bool operator==(const DialogRect&, const DialogRect&) = default;
};

// Pixels from dialog units, fractions dropped: x * width / 4 and y * height / 8.
[[nodiscard]] constexpr int dialogXToPixels(int x, DialogBaseUnits units) {
    return x * units.averageCharWidth / 4;
}

[[nodiscard]] constexpr int dialogYToPixels(int y, DialogBaseUnits units) {
    return y * units.charHeight / 8;
}

[[nodiscard]] constexpr Rect dialogRectToPixels(DialogRect r, DialogBaseUnits units) {
    return Rect::at({dialogXToPixels(r.x, units), dialogYToPixels(r.y, units)},
                    {dialogXToPixels(r.cx, units), dialogYToPixels(r.cy, units)});
}

} // namespace pathwise::window
