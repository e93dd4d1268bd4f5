// The help file's buttons: each export posts its commands to the tracker.
// Those that sync first also mark the selection pending and repaint the
// tracker before posting 200, so the tracker moves its outline back to the
// help viewer's topic before it runs the second command.

#include "LibraryContext.h"
#include "TrackerCommands.h"
#include "TrackerLink.h"
#include "lodestar.h"
#include "window/Application.h"

#include <initializer_list>

using namespace pathwise::lodestar;
namespace cmd = pathwise::cmd;

namespace {

enum class Sync { first, no };

WindowHandle trackerWindow(LibraryContext& library) {
    return library.withState([](LibraryState& state) { return state.trackerWindow; });
}

int16_t postToTracker(Sync sync, std::initializer_list<int> commands) {
    auto& library = LibraryContext::instance();
    const WindowHandle tracker = trackerWindow(library);
    auto* app = library.application();
    // The validity test is a request to the desktop: made without the lock.
    if (!isLiveWindow(app, tracker))
        return 0;
    if (sync == Sync::first) {
        library.withState([](LibraryState& state) { return state.selectionPending = 1; });
        app->invalidate(tracker);
    }
    return postCommands(app, tracker, commands) ? 1 : 0;
}

} // namespace

extern "C" {

int16_t UP1LEVEL(void) {
    return postToTracker(Sync::first, {cmd::FollowHelp, cmd::UpOneLevel});
}
int16_t SECONDUP1LEVEL(void) {
    return postToTracker(Sync::no, {cmd::SecondaryUpOneLevel});
}
int16_t SEARCHWORD(void) {
    return postToTracker(Sync::no, {cmd::WordSearch});
}
int16_t SEARCHTITLE(void) {
    return postToTracker(Sync::no, {cmd::TitleSearch});
}
int16_t SHOWNEXT(void) {
    return postToTracker(Sync::no, {cmd::SecondaryNext});
}
int16_t SHOWPREVIOUS(void) {
    return postToTracker(Sync::no, {cmd::SecondaryPrevious});
}
int16_t SHOWHELP(void) {
    return postToTracker(Sync::no, {cmd::Overview});
}
int16_t PRINTTOPICS(void) {
    return postToTracker(Sync::no, {cmd::PrintTopics});
}
int16_t TOPICGROUP(void) {
    return postToTracker(Sync::first, {cmd::FollowHelp, cmd::TopicGroups});
}
int16_t ADDTOPICGROUP(void) {
    return postToTracker(Sync::first, {cmd::FollowHelp, cmd::AddTopic});
}

} // extern "C"
