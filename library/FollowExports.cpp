// Following the help viewer: the help file registers itself, reports each
// topic it shows, and the tracker takes the topic and learns its own window.

#include "FixedText.h"
#include "LibraryContext.h"
#include "TrackerCommands.h"
#include "TrackerLink.h"
#include "WindowClasses.h"
#include "lodestar.h"
#include "window/Application.h"
#include "window/Messages.h"

#include <cstring>

using namespace pathwise::lodestar;

namespace {

struct TrackerAndFocus {
    WindowHandle tracker;
    bool keepFocus;
};

bool namesProject(const char* name) {
    // Case-sensitive on purpose: a lower-case "hpj" names no project.
    return std::strstr(name, "HPJ") != nullptr;
}

// Repaints the tracker, posts command 200 and, with KeepFocus, focuses it.
// The repaint request is also the test that the tracker's window is live: a
// dead window takes no request, and then nothing is posted.
int16_t followInTracker(pathwise::window::Application* app, TrackerAndFocus target) {
    if (app == nullptr || target.tracker == 0 || !app->invalidate(target.tracker))
        return 0;
    const bool posted = postCommands(app, target.tracker, {pathwise::cmd::FollowHelp});
    if (!target.keepFocus)
        return posted ? 1 : 0;
    return static_cast<int16_t>(app->desktop().setFocus(target.tracker));
}

} // namespace

extern "C" {

int16_t DISPLAYTEXT(int16_t topic) {
    auto& library = LibraryContext::instance();
    const TrackerAndFocus target = library.withState([topic](LibraryState& state) {
        state.helpSelection = topic;
        state.selectionPending = 1;
        return TrackerAndFocus{state.trackerWindow, state.keepFocus != 0};
    });
    return followInTracker(library.application(), target);
}

int16_t MONITORSELECT(int16_t current) {
    return LibraryContext::instance().withState([current](LibraryState& state) {
        if (state.selectionPending == 0)
            return current;
        state.selectionPending = 0;
        return state.helpSelection;
    });
}

int16_t GETHELPSELECT(void) {
    return LibraryContext::instance().withState(
        [](LibraryState& state) { return state.helpSelection; });
}

int16_t FOCUSTRACKER(int16_t flag) {
    return LibraryContext::instance().withState([flag](LibraryState& state) {
        // Kept as a flag: the tracker passes 1 or 0, anything else counts as on.
        state.keepFocus = flag != 0 ? 1 : 0;
        return flag;
    });
}

int16_t REGISTERFILE(const char* name) {
    // A name that does not fit (4096 bytes or more) is no usable Linux path:
    // it is refused and nothing changes, rather than cut into a name of some
    // other file that the tracker would then try to follow.
    if (name == nullptr || !fitsInto<kRegisteredFileSize>(name))
        return 0;
    const bool project = namesProject(name);
    auto& library = LibraryContext::instance();
    const WindowHandle tracker = library.withState([name, project](LibraryState& state) {
        copyTruncated(state.registeredFile, name);
        if (project)
            state.helpSelection = 0;
        return state.trackerWindow;
    });
    if (!project)
        return 0;
    auto* app = library.application();
    if (!isLiveWindow(app, tracker))
        return 0;
    showNotice(app, "I'll have to terminate the previous instance of Tracker first....",
               "Application Clash");
    // The handle's 16 bits, as the caller passes it back to the desktop.
    return static_cast<int16_t>(tracker);
}

const char* GETHFNAME(void) {
    auto& library = LibraryContext::instance();
    auto* app = library.application();
    const WindowHandle found =
        app != nullptr ? app->desktop().findWindow(pathwise::window_class::TrackerMain) : 0;
    char* text = library.returned().fileName;
    library.withState([found, text](LibraryState& state) {
        state.trackerWindow = found;
        std::memcpy(text, state.registeredFile, kRegisteredFileSize);
        return 0;
    });
    if (found == 0)
        showNotice(app, "Can't Find Window", "ERROR!");
    return text;
}

} // extern "C"
