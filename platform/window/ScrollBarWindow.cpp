/*
 * Puts a ScrollBar control in a window. Its response table answers the scroll bar messages, and
 * the bar's scroll events go on to the parent window.
 */
#include "window/ScrollBarWindow.h"

#include "window/Application.h"
#include "window/Automation.h"

#include <memory>

namespace pathwise::window {

ScrollBarWindow::ScrollBarWindow(Application& app, int id, ScrollAxis orientation)
    : Responds(app, std::make_unique<ScrollBar>(id, orientation)) {
    // The sink captures this window, so a user scroll on the bar ends in reportScroll.
    bar().setScrollSink([this](const ScrollEvent& event) { reportScroll(event); });
}

const ResponseTable<ScrollBarWindow>& ScrollBarWindow::responseTable() {
    using W = ScrollBarWindow;
    static const ResponseTable<W> table{
        onMessage(SBM_SETRANGE, &W::setRange),  onMessage(SBM_GETRANGE, &W::getRange),
        onMessage(SBM_SETPOS, &W::setPosition), onMessage(SBM_GETPOS, &W::getPosition),
        onMessage(AM_SCROLL, &W::userScroll),
    };
    return table;
}

MessageResult ScrollBarWindow::setRange(const Message& m) {
    // wParam is the minimum and lParam the maximum; the bar lifts a maximum that is below the
    // minimum.
    bar().setRange(static_cast<int>(m.wparam), m.lparam);
    invalidate();
    return {1, {}};
}

MessageResult ScrollBarWindow::getRange(const Message&) {
    return {makeLong(bar().minimum(), bar().maximum()), {}};
}

MessageResult ScrollBarWindow::setPosition(const Message& m) {
    // Answers the position from before the change.
    const int previous = bar().setPosition(static_cast<int>(m.wparam));
    invalidate();
    return {previous, {}};
}

MessageResult ScrollBarWindow::getPosition(const Message&) {
    return {bar().position(), {}};
}

MessageResult ScrollBarWindow::userScroll(const Message& m) {
    // A disabled bar answers 0 and reports nothing.
    if (!bar().enabled())
        return {0, {}};
    bar().userScroll(static_cast<int>(m.wparam), m.lparam);
    return {1, {}};
}

void ScrollBarWindow::reportScroll(const ScrollEvent& event) {
    // Sends only while this window exists and has a parent. The code goes in wParam; the position
    // and this bar's handle go together in lParam.
    if (exists() && parent() != 0)
        (void)app().send(parent(), event.message, static_cast<std::uint32_t>(event.code),
                         makeLong(event.position, hwnd()));
}

} // namespace pathwise::window
