#include "window/WinHelp.h"

#include "window/Application.h"
#include "window/ProgramStart.h"

namespace pathwise::window {

namespace {

Hwnd findViewer(Application& app) {
    return app.desktop().findWindow(kHelpViewerClass);
}

// Starts the viewer on the file and waits for its main window; 0 when it
// does not come.
Hwnd startViewer(Application& app, const std::string& file) {
    if (winExec("WinHelp " + splitHelpFileName(file).file, SW_SHOWNORMAL) <= 31)
        return 0;
    Hwnd viewer = 0;
    app.runUntil(
        [&] {
            viewer = findViewer(app);
            return viewer != 0;
        },
        kHelpViewerStartLimit);
    return viewer;
}

} // namespace

bool winHelp(Application& app, Hwnd owner, const std::string& file, unsigned command,
             std::uint32_t data, const std::string& text) {
    Hwnd viewer = findViewer(app);
    if (viewer == 0 && command == HELP_QUIT)
        return true;
    if (viewer == 0)
        viewer = startViewer(app, file);
    if (viewer == 0)
        return false;
    // The owner travels nowhere: the viewer answers the one who asks.
    (void)owner;
    const auto answer = app.send(viewer, WM_HELPREQUEST, command, static_cast<std::int32_t>(data),
                                 encodeHelpRequest({file, text}));
    return answer && answer->value != 0;
}

} // namespace pathwise::window
