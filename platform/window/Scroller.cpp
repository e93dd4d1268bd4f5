/*
 * Keeps the scroll position of two axes in units and moves it by scroll bar codes. Each Axis holds
 * a unit, range, page, line step and position. Every move goes through scrollTo, which clamps both
 * axes and reports whether anything changed, so setRange, scrollBy and applyScrollCode all share
 * its clamping. Codes map to target functions in a table; each function gets every axis value and
 * ignores the ones it does not use.
 */
#include "window/Scroller.h"

#include "window/Messages.h"

#include <algorithm>
#include <array>

namespace pathwise::window {
namespace {

// Where a scroll code moves one axis.
struct ScrollMove {
    int code;
    int (*target)(int position, int line, int page, int range, int thumb);
};

constexpr std::array<ScrollMove, 8> scrollMoves{{
    {SB_LINEUP, [](int position, int line, int, int, int) { return position - line; }},
    {SB_LINEDOWN, [](int position, int line, int, int, int) { return position + line; }},
    {SB_PAGEUP, [](int position, int, int page, int, int) { return position - page; }},
    {SB_PAGEDOWN, [](int position, int, int page, int, int) { return position + page; }},
    {SB_THUMBPOSITION, [](int, int, int, int, int thumb) { return thumb; }},
    {SB_THUMBTRACK, [](int, int, int, int, int thumb) { return thumb; }},
    {SB_TOP, [](int, int, int, int, int) { return 0; }},
    {SB_BOTTOM, [](int, int, int, int range, int) { return range; }},
}};

} // namespace

int Scroller::Axis::clamped(int target) const {
    // The lower bound is applied last, so a range below 0 pins the position to 0: with range -1
    // and target 5, min gives -1 and max then gives 0.
    return std::max(0, std::min(target, range));
}

Scroller::Scroller(int xUnit, int yUnit, int xRange, int yRange) {
    setUnits(xUnit, yUnit);
    setRange(xRange, yRange);
}

void Scroller::setUnits(int xUnit, int yUnit) {
    horizontal_.unit = xUnit;
    vertical_.unit = yUnit;
}

void Scroller::setRange(int xRange, int yRange) {
    horizontal_.range = xRange;
    vertical_.range = yRange;
    // Clamps again after the range changes: a position of 40 with a new range of 30 drops to 30.
    scrollTo(x(), y());
}

void Scroller::setPageSize(int xPage, int yPage) {
    horizontal_.page = xPage;
    vertical_.page = yPage;
}

void Scroller::setPageSizeFromClient(Size client) {
    // A client width of 250 with a unit of 16 fits 15 units; a width below one unit, or a unit of
    // 0 or less, gives 1.
    const auto fit = [](int pixels, int unit) { return std::max(1, unit > 0 ? pixels / unit : 1); };
    setPageSize(fit(client.width, horizontal_.unit), fit(client.height, vertical_.unit));
}

void Scroller::setLineSize(int xLine, int yLine) {
    horizontal_.line = xLine;
    vertical_.line = yLine;
}

bool Scroller::scrollTo(int x, int y) {
    const Point before{this->x(), this->y()};
    horizontal_.position = horizontal_.clamped(x);
    vertical_.position = vertical_.clamped(y);
    return before != Point{this->x(), this->y()};
}

bool Scroller::scrollBy(int dx, int dy) {
    return scrollTo(x() + dx, y() + dy);
}

bool Scroller::applyScrollCode(ScrollAxis which, int code, int thumbPosition) {
    const auto move = std::find_if(scrollMoves.begin(), scrollMoves.end(),
                                   [code](const ScrollMove& m) { return m.code == code; });
    // Any code not in the table moves nothing and reports false.
    if (move == scrollMoves.end()) {
        return false;
    }
    const Axis& a = axis(which);
    const int target = move->target(a.position, a.line, a.page, a.range, thumbPosition);
    return which == ScrollAxis::horizontal ? scrollTo(target, y()) : scrollTo(x(), target);
}

Point Scroller::paintOffset() const {
    return {x() * xUnit(), y() * yUnit()};
}

Scroller::Axis& Scroller::axis(ScrollAxis which) {
    return which == ScrollAxis::horizontal ? horizontal_ : vertical_;
}

} // namespace pathwise::window
