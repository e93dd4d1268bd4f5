/*
 * Draws nothing: painting records a window's drawing lines by handle, common dialogs answer from
 * the answer script, and client sizes come from fixed frame metrics.
 */
#include "window/HeadlessHost.h"

#include "window/Application.h"
#include "window/RecordingPaintContext.h"
#include "window/Window.h"

#include <algorithm>

namespace pathwise::window {

void HeadlessHost::paint(Window& window) {
    RecordingPaintContext context;
    window.paint(context, window.clientRect());
    // Each paint replaces that window's previous recording.
    paints_[window.hwnd()] = context.lines();
}

void HeadlessHost::windowDestroyed(Window& window) {
    // Once a window is gone its recording is dropped, so lastPaint answers an empty list for it.
    paints_.erase(window.hwnd());
}

std::vector<std::string> HeadlessHost::lastPaint(const Window& window) const {
    const auto found = paints_.find(window.hwnd());
    return found != paints_.end() ? found->second : std::vector<std::string>{};
}

// Without a user to ask, a common dialog takes the answer a test registered,
// else it is cancelled.
OpenFileResult HeadlessHost::openFileDialog(Application& app, const OpenFileRequest& request) {
    if (auto scripted = answers_.takeOpenFile())
        return *scripted;
    return Host::openFileDialog(app, request);
}

ColorResult HeadlessHost::chooseColor(Application& app, const ColorRequest& request) {
    // The request goes to the script, so a scripted colour answer can depend on it; without one
    // the base host's answer stands.
    if (auto scripted = answers_.takeColor(request))
        return *scripted;
    return Host::chooseColor(app, request);
}

Size HeadlessHost::clientSizeFor(const Window& window) const {
    const Rect outer = window.windowRect();
    // A child window has no frame here: its client area is its whole window rectangle.
    if (window.parent() != 0)
        return {outer.width(), outer.height()};
    const Style style = window.style();
    int width = outer.width();
    int height = outer.height();
    if ((style & (WS_THICKFRAME | WS_BORDER | WS_DLGFRAME)) != 0) {
        width -= 2 * frame_.border;
        height -= 2 * frame_.border;
    }
    // Every bit of WS_CAPTION must be set for the caption to count. For example, a 200 by 150
    // window with a border and caption gets 192 by 124.
    if ((style & WS_CAPTION) == WS_CAPTION)
        height -= frame_.caption;
    if (window.hasMenu())
        height -= frame_.menuBar;
    if ((style & WS_VSCROLL) != 0)
        width -= frame_.scrollBar;
    if ((style & WS_HSCROLL) != 0)
        height -= frame_.scrollBar;
    // Frames larger than the window give 0, never a negative size.
    return {std::max(0, width), std::max(0, height)};
}

void HeadlessHost::waitForInput(Application& app, std::chrono::milliseconds limit) {
    (void)app.takeDesktopEvents(limit);
}

void HeadlessHost::beep(Beep) {
    ++beeps_;
}

} // namespace pathwise::window
