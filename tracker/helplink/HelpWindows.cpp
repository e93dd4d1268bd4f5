#include "helplink/HelpWindows.h"

#include "window/Application.h"
#include "window/HelpWindowClasses.h"

namespace pathwise::tracker {

const char* HelpWindowClass(HelpWindow kind) {
    switch (kind) {
    case HelpWindow::main:
        return window_class::HelpMain;
    case HelpWindow::secondary:
        return window_class::HelpSecondary;
    case HelpWindow::document:
        return window_class::HelpDocument;
    case HelpWindow::history:
        return window_class::HelpHistory;
    }
    return "";
}

window::Hwnd FindHelpWindow(window::Application& app, HelpWindow kind) {
    return app.desktop().findWindow(HelpWindowClass(kind));
}

} // namespace pathwise::tracker
