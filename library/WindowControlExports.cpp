// Closing windows: the help window the user works in, and the tracker.

#include "LibraryContext.h"
#include "TrackerLink.h"
#include "lodestar.h"
#include "window/Application.h"
#include "window/Messages.h"

using namespace pathwise::lodestar;

extern "C" {

int16_t CLOSEMYWINDOW(void) {
    auto* app = LibraryContext::instance().application();
    if (app == nullptr)
        return 0;
    const WindowHandle active = app->desktop().activeWindow();
    if (!isLiveWindow(app, active))
        return 0;
    return app->post(active, pathwise::window::WM_CLOSE, 0, 0) ? 1 : 0;
}

int16_t TERMINATETRACKER(void) {
    auto& library = LibraryContext::instance();
    const WindowHandle tracker =
        library.withState([](LibraryState& state) { return state.trackerWindow; });
    auto* app = library.application();
    if (!isLiveWindow(app, tracker))
        return static_cast<int16_t>(showNotice(app, "No window to close!", "WEIRD"));
    // A synchronous send, made without the lock: the tracker's close handling
    // runs before it answers, and it calls SIGNALDLL, which takes the lock.
    const auto answer = app->send(tracker, pathwise::window::WM_CLOSE, 0, 0);
    return answer ? static_cast<int16_t>(answer->value) : 0;
}

} // extern "C"
