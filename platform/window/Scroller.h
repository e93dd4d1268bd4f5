#pragma once

#include "window/Geometry.h"

namespace pathwise::window {

enum class ScrollAxis { horizontal, vertical };

// The scroll state of a window's client area, counted in units: a unit is a
// number of pixels per axis (a column width, a row height), the range is the
// last position a scroll may reach, the page is how many units one page step
// moves. A window paints with its origin moved by the paint offset.
//
// Positions are always held to 0 ... range. A range below 0 (nothing to
// scroll, as an empty outline with range -1) keeps the position at 0.
class Scroller {
public:
    Scroller(int xUnit, int yUnit, int xRange, int yRange);

    void setUnits(int xUnit, int yUnit);
    // Sets the ranges and holds the position to them.
    void setRange(int xRange, int yRange);
    void setPageSize(int xPage, int yPage);
    // Pages from a client area size: the whole units that fit, at least one.
    void setPageSizeFromClient(Size client);
    void setLineSize(int xLine, int yLine);

    // Each answers whether the position moved.
    bool scrollTo(int x, int y);
    bool scrollBy(int dx, int dy);
    // A scroll bar code (SB_LINEUP ... SB_BOTTOM) on one axis; the thumb
    // position counts for SB_THUMBTRACK and SB_THUMBPOSITION only.
    bool applyScrollCode(ScrollAxis axis, int code, int thumbPosition = 0);

    [[nodiscard]] int x() const { return horizontal_.position; }
    [[nodiscard]] int y() const { return vertical_.position; }
    [[nodiscard]] int xUnit() const { return horizontal_.unit; }
    [[nodiscard]] int yUnit() const { return vertical_.unit; }
    [[nodiscard]] int xRange() const { return horizontal_.range; }
    [[nodiscard]] int yRange() const { return vertical_.range; }
    [[nodiscard]] int xPage() const { return horizontal_.page; }
    [[nodiscard]] int yPage() const { return vertical_.page; }
    // Pixels by which painting is moved: the position times the unit.
    [[nodiscard]] Point paintOffset() const;

private:
    struct Axis {
        int unit = 1;
        int range = 0;
        int page = 1;
        int line = 1;
        int position = 0;

        [[nodiscard]] int clamped(int target) const;
    };

    [[nodiscard]] Axis& axis(ScrollAxis which);

    Axis horizontal_;
    Axis vertical_;
};

} // namespace pathwise::window
