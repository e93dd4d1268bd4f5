#pragma once

#include "window/Color.h"
#include "window/Geometry.h"
#include "window/SystemColor.h"
#include "window/TextFont.h"

#include <string_view>

namespace pathwise::window {

// What a window's paint code draws with: the few drawing operations the
// programs use. Coordinates are client pixels; the framework has already moved
// the origin by the scroll position when it hands a context to a window.
//
// Text is drawn in the current font, the standard one unless the paint code
// sets another; its cell is textWidth(text) wide and lineHeight() high, with
// the point at its top left corner and the base line textAscent() below it.
class PaintContext {
public:
    PaintContext() = default;
    PaintContext(const PaintContext&) = delete;
    PaintContext& operator=(const PaintContext&) = delete;
    virtual ~PaintContext() = default;

    virtual void setTextColor(Color color) = 0;
    virtual void setBackgroundColor(Color color) = 0;
    [[nodiscard]] virtual Color textColor() const = 0;
    [[nodiscard]] virtual Color backgroundColor() const = 0;

    // Text in the text colour on the background colour, which fills the text's
    // cell only (not the rest of the row).
    virtual void drawText(Point at, std::string_view text) = 0;
    // Text in the text colour over what is already drawn.
    virtual void drawTransparentText(Point at, std::string_view text) = 0;
    virtual void fillRect(Rect area, Color color) = 0;
    // A bitmap resource, drawn with its top left corner at a point.
    virtual void drawBitmap(Point at, Size size, std::string_view name) = 0;

    // The font of the texts drawn and measured from now on; TextFont{} is the
    // standard font.
    virtual void setFont(const TextFont& font) = 0;
    [[nodiscard]] virtual const TextFont& font() const = 0;

    [[nodiscard]] virtual int textWidth(std::string_view text) const = 0;
    [[nodiscard]] virtual int lineHeight() const = 0;
    [[nodiscard]] virtual int textAscent() const = 0;

    // The desktop's colour scheme; the standard one unless a host knows better.
    [[nodiscard]] virtual Color systemColor(SystemColor which) const {
        return defaultSystemColor(which);
    }
};

} // namespace pathwise::window
