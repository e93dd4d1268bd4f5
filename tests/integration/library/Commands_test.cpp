// The help file's buttons, the help viewer's notifications and closing
// windows: what reaches the tracker stand-in, in which order.

#include "HeadlessRecords.h"
#include "LibraryFixture.h"
#include "TrackerCommands.h"

#include <utility>

namespace pathwise::lodestar {
namespace {

using CommandsTest = LibraryTest;

using Commands = std::vector<int>;

// Reads the commands the tracker received up to the marker.
Commands commandsUpToMarker(Tracker& tracker) {
    // The lines are read until the 999 marker posted by postMarker, so only the commands from the
    // call under test are collected; the loop also ends if expect gives up.
    Commands seen;
    while (auto line = tracker.process.expect("command ")) {
        if (*line == "999")
            break;
        seen.push_back(std::stoi(*line));
    }
    return seen;
}

TEST_F(CommandsTest, Up1LevelPostsTwoHundredThenNineAndMarksPending) {
    Tracker tracker = startTracker();
    MONITORSELECT(0); // takes the initial pending value
    EXPECT_EQ(UP1LEVEL(), 1);
    postMarker(tracker.window);
    // Order matters: FollowHelp must come before UpOneLevel, and the pending flag must be set to 1
    // afterwards.
    EXPECT_EQ(commandsUpToMarker(tracker), (Commands{cmd::FollowHelp, cmd::UpOneLevel}));
    EXPECT_EQ(testing::stateSnapshot()->selectionPending, 1);
}

TEST_F(CommandsTest, SecondUp1LevelPostsOnlyTenAndLeavesPendingAlone) {
    Tracker tracker = startTracker();
    MONITORSELECT(0);
    EXPECT_EQ(SECONDUP1LEVEL(), 1);
    postMarker(tracker.window);
    // Unlike UP1LEVEL, this call does not post FollowHelp and does not change the pending flag.
    EXPECT_EQ(commandsUpToMarker(tracker), Commands{cmd::SecondaryUpOneLevel});
    EXPECT_EQ(testing::stateSnapshot()->selectionPending, 0);
}

TEST_F(CommandsTest, EachButtonPostsItsCommands) {
    Tracker tracker = startTracker();
    // Each button is paired with the commands it must post, in order; TOPICGROUP and ADDTOPICGROUP
    // put FollowHelp first, as UP1LEVEL does.
    const std::vector<std::pair<int16_t (*)(), Commands>> buttons{
        {SEARCHWORD, {cmd::WordSearch}},
        {SEARCHTITLE, {cmd::TitleSearch}},
        {SHOWNEXT, {cmd::SecondaryNext}},
        {SHOWPREVIOUS, {cmd::SecondaryPrevious}},
        {SHOWHELP, {cmd::Overview}},
        {PRINTTOPICS, {cmd::PrintTopics}},
        {TOPICGROUP, {cmd::FollowHelp, cmd::TopicGroups}},
        {ADDTOPICGROUP, {cmd::FollowHelp, cmd::AddTopic}},
    };
    for (const auto& [button, expected] : buttons) {
        EXPECT_EQ(button(), 1);
        // A marker after each button keeps one button's commands from running into the next one's
        // read.
        postMarker(tracker.window);
        EXPECT_EQ(commandsUpToMarker(tracker), expected);
    }
}

TEST_F(CommandsTest, WithoutALiveTrackerNothingIsPosted) {
    for (auto button : {UP1LEVEL, SECONDUP1LEVEL, SEARCHWORD, SEARCHTITLE, SHOWNEXT, SHOWPREVIOUS,
                        SHOWHELP, PRINTTOPICS, TOPICGROUP, ADDTOPICGROUP})
        EXPECT_EQ(button(), 0);
    MONITORSELECT(0);
    EXPECT_EQ(UP1LEVEL(), 0);
    // Without a tracker, UP1LEVEL returns 0 and also leaves the pending flag at 0.
    EXPECT_EQ(testing::stateSnapshot()->selectionPending, 0); // not synced either

    // A tracker that has gone leaves a stale handle behind: still nothing.
    Tracker tracker = startTracker();
    tracker.process.kill();
    // The test waits until the service has dropped the tracker's window, so the handle is surely
    // stale before the calls.
    ASSERT_TRUE(
        pathwise::testing::waitUntil([&] { return !app().desktop().isWindow(tracker.window); }));
    EXPECT_EQ(SHOWNEXT(), 0);
    EXPECT_EQ(DISPLAYTEXT(3), 0);
}

TEST_F(CommandsTest, HelpViewerNotifications) {
    DISPLAYTEXT(9);
    // After DISPLAYTEXT(9), notification 1 must answer 6 and leave GETHELPSELECT at 0; codes 4, 6,
    // 7 and 8 answer 1, and 2, 3, 9 and 0 answer 0.
    EXPECT_EQ(LDLLHANDLER(1, 0, 0), 6);
    EXPECT_EQ(GETHELPSELECT(), 0);
    EXPECT_EQ(LDLLHANDLER(2, 0, 0), 0);
    EXPECT_EQ(LDLLHANDLER(3, 0, 0), 0);
    for (uint16_t code : {4, 6, 7, 8})
        EXPECT_EQ(LDLLHANDLER(code, 0, 0), 1);
    EXPECT_EQ(LDLLHANDLER(9, 0, 0), 0);
    EXPECT_EQ(LDLLHANDLER(0, 0, 0), 0);
}

TEST_F(CommandsTest, TheHelpViewersEndClosesAMinimisedTrackerOnly) {
    Tracker visible = startTracker();
    EXPECT_EQ(LDLLHANDLER(5, 0, 0), 1);
    postMarker(visible.window);
    // The first line must be the marker, which shows that code 5 answered 1 without sending a
    // close to a tracker that is not minimised.
    EXPECT_EQ(visible.process.readLine(), "command 999"); // no close came first
    visible.process.kill();
    visible.process.wait();

    // The tracker is started minimised, and the flag is checked first so the close below depends
    // on that state.
    Tracker minimised = startTracker({"minimised"});
    ASSERT_TRUE(app().desktop().windowInfo(minimised.window)->flags & desktop::kMinimised);
    EXPECT_EQ(LDLLHANDLER(5, 0, 0), 1);
    EXPECT_EQ(minimised.process.readLine(), "close");
    EXPECT_EQ(minimised.process.wait(), 0);
}

TEST_F(CommandsTest, TerminateTrackerReturnsAfterTheTrackersCloseHandling) {
    Tracker tracker = startTracker();
    EXPECT_EQ(testing::stateSnapshot()->signalState, 0);
    // TERMINATETRACKER returns only after the tracker's close handling, so the state must already
    // be 3 when read right afterwards.
    TERMINATETRACKER();
    // The tracker's close handling called SIGNALDLL(3) before the answer.
    EXPECT_EQ(testing::stateSnapshot()->signalState, 3);
    EXPECT_EQ(tracker.process.readLine(), "close");
    EXPECT_EQ(tracker.process.wait(), 0);

    // The tracker has exited by now, so this call must show a box captioned WEIRD and return the
    // button chosen for it.
    pathwise::testing::answers(app()).answer("WEIRD", window::IDOK);
    EXPECT_EQ(TERMINATETRACKER(), window::IDOK);
    EXPECT_EQ(pathwise::testing::answers(app()).shown(), std::vector<std::string>{"WEIRD"});
}

TEST_F(CommandsTest, CloseMyWindowClosesTheActiveWindow) {
    Tracker tracker = startTracker();
    // The tracker's window is made active first, because CLOSEMYWINDOW closes whichever window is
    // active.
    app().desktop().setActiveWindow(tracker.window);
    EXPECT_EQ(CLOSEMYWINDOW(), 1);
    EXPECT_EQ(tracker.process.readLine(), "close");
    EXPECT_EQ(tracker.process.wait(), 0);
}

} // namespace
} // namespace pathwise::lodestar
