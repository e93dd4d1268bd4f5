// The library's end and the help viewer's notifications.

#include "LibraryContext.h"
#include "TrackerLink.h"
#include "lodestar.h"
#include "window/Application.h"
#include "window/Messages.h"

using namespace pathwise::lodestar;

namespace {

// The help viewer's notification codes.
enum Notification : uint16_t {
    whatMessages = 1, // which notifications the library wants
    minMax = 2,
    size = 3,
    init = 4,
    term = 5, // the help viewer ends
    startJump = 6,
    endJump = 7,
    changeFile = 8,
};

// The notifications the library asks for: start and end, and jumps.
constexpr int32_t kWantedNotifications = 0x2 | 0x4;

int32_t whatMessagesWanted() {
    // A help viewer has loaded the library: the tracker's first question
    // then never answers -1, so it does not start a help viewer of its own.
    LibraryContext::instance().withState(
        [](LibraryState& state) { return state.helpSelection = 0; });
    return kWantedNotifications;
}

int32_t helpViewerEnds() {
    // A minimised tracker ends with the help viewer; a visible one stays.
    auto& library = LibraryContext::instance();
    const WindowHandle tracker =
        library.withState([](LibraryState& state) { return state.trackerWindow; });
    auto* app = library.application();
    if (isMinimisedWindow(app, tracker))
        app->post(tracker, pathwise::window::WM_CLOSE, 0, 0);
    return 1;
}

} // namespace

extern "C" {

int16_t WEP(int16_t) {
    return 1;
}

int32_t LDLLHANDLER(uint16_t message, int32_t, int32_t) {
    switch (message) {
    case whatMessages:
        return whatMessagesWanted();
    case term:
        return helpViewerEnds();
    case init:
    case startJump:
    case endJump:
    case changeFile:
        return 1;
    case minMax:
    case size:
    default:
        return 0;
    }
}

} // extern "C"
