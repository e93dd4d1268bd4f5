#pragma once

// A scroll bar control as a window. Besides the messages of every control it
// answers SBM_SETRANGE (wparam the minimum, lparam the maximum), SBM_GETRANGE
// (result makeLong(minimum, maximum)), SBM_SETPOS (wparam the position; the
// previous one is the result) and SBM_GETPOS. AM_SCROLL (wparam the SB_ code,
// lparam the thumb position) is the user scrolling: the parent gets
// WM_HSCROLL or WM_VSCROLL with wparam the code and lparam makeLong(position,
// control handle); the bar does not move on its own.

#include "window/ControlWindow.h"
#include "window/ResponseTable.h"
#include "window/ScrollBar.h"

namespace pathwise::window {

class ScrollBarWindow : public Responds<ScrollBarWindow, ControlWindow> {
public:
    ScrollBarWindow(Application& app, int id, ScrollAxis orientation);

    ScrollBar& bar() { return static_cast<ScrollBar&>(model()); }

    static const ResponseTable<ScrollBarWindow>& responseTable();

private:
    MessageResult setRange(const Message& m);
    MessageResult getRange(const Message& m);
    MessageResult setPosition(const Message& m);
    MessageResult getPosition(const Message& m);
    MessageResult userScroll(const Message& m);

    void reportScroll(const ScrollEvent& event);
};

} // namespace pathwise::window
