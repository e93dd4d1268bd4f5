/*
 * Keeps a scroll bar's range and position, with the position always held inside the range. A
 * user's scroll becomes an event for the sink and does not move the bar.
 */
#include "window/ScrollBar.h"

#include <algorithm>
#include <utility>

namespace pathwise::window {
namespace {

bool isThumbCode(int code) {
    return code == SB_THUMBTRACK || code == SB_THUMBPOSITION;
}

} // namespace

ScrollBar::ScrollBar(int id, ScrollAxis orientation) : Control(id), orientation_(orientation) {}

void ScrollBar::setRange(int minimum, int maximum) {
    minimum_ = minimum;
    // A maximum below the minimum collapses the range: setRange(10, 5) gives 10 ... 10. The
    // position is then held to the new range.
    maximum_ = std::max(minimum, maximum);
    position_ = held(position_);
}

int ScrollBar::setPosition(int position) {
    return std::exchange(position_, held(position));
}

void ScrollBar::userScroll(int code, int thumbPosition) {
    if (!enabled() || !scrollSink_) {
        return;
    }
    const MessageId message = orientation_ == ScrollAxis::horizontal ? WM_HSCROLL : WM_VSCROLL;
    scrollSink_({id(), message, code, isThumbCode(code) ? held(thumbPosition) : 0});
}

int ScrollBar::held(int position) const {
    return std::clamp(position, minimum_, maximum_);
}

} // namespace pathwise::window
