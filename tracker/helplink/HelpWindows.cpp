#include "helplink/HelpWindows.h"

#include "window/Application.h"

namespace pathwise::tracker {

const char* HelpWindowClass(HelpWindow kind) {
    switch (kind) {
    case HelpWindow::main:
        return "MS_WINHELP";
    case HelpWindow::secondary:
        return "MS_WINTOPIC_SECONDARY";
    case HelpWindow::document:
        return "MS_WINDOC";
    case HelpWindow::history:
        return "MS_WIN_PATH";
    }
    return "";
}

window::Hwnd FindHelpWindow(window::Application& app, HelpWindow kind) {
    return app.desktop().findWindow(HelpWindowClass(kind));
}

} // namespace pathwise::tracker
