#pragma once

// The help viewer's top-level windows, which the tracker finds by class.

#include "window/Message.h"

namespace pathwise::window {
class Application;
}

namespace pathwise::tracker {

enum class HelpWindow {
    main,      // "MS_WINHELP": the viewer's main help window
    secondary, // "MS_WINTOPIC_SECONDARY": its secondary window
    document,  // "MS_WINDOC": a main window of the other kind
    history,   // "MS_WIN_PATH": its history window, a list box first child
};

[[nodiscard]] const char* HelpWindowClass(HelpWindow kind);

// The viewer's window of that kind, or 0 when none is open.
[[nodiscard]] window::Hwnd FindHelpWindow(window::Application& app, HelpWindow kind);

} // namespace pathwise::tracker
