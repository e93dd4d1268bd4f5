#pragma once

#include "window/Control.h"
#include "window/Messages.h"
#include "window/Scroller.h"

#include <functional>
#include <utility>

namespace pathwise::window {

// What a user's scroll on a scroll bar control tells its dialog: the dialog
// procedure receives it as WM_HSCROLL or WM_VSCROLL with the code and the
// position. The position is the thumb's for SB_THUMBTRACK and SB_THUMBPOSITION
// and 0 for the other codes.
struct ScrollEvent {
    int id = 0;
    MessageId message = WM_HSCROLL;
    int code = SB_ENDSCROLL;
    int position = 0;

    friend bool operator==(const ScrollEvent&, const ScrollEvent&) = default;
};

using ScrollSink = std::function<void(const ScrollEvent&)>;

// A scroll bar control: a range and a position in it. It does not move on
// its own: a user's scroll only reports to the dialog, which sets the position.
class ScrollBar final : public Control {
public:
    ScrollBar(int id, ScrollAxis orientation);

    [[nodiscard]] ControlKind kind() const override { return ControlKind::scrollBar; }
    [[nodiscard]] ScrollAxis orientation() const { return orientation_; }

    // A fresh scroll bar has the empty range 0 ... 0.
    void setRange(int minimum, int maximum);
    [[nodiscard]] int minimum() const { return minimum_; }
    [[nodiscard]] int maximum() const { return maximum_; }

    // Holds the position to the range; answers the previous position.
    int setPosition(int position);
    [[nodiscard]] int position() const { return position_; }

    void setScrollSink(ScrollSink sink) { scrollSink_ = std::move(sink); }

    // The user scrolled; a thumb position is held to the range.
    void userScroll(int code, int thumbPosition = 0);

private:
    [[nodiscard]] int held(int position) const;

    ScrollAxis orientation_;
    int minimum_ = 0;
    int maximum_ = 0;
    int position_ = 0;
    ScrollSink scrollSink_;
};

} // namespace pathwise::window
