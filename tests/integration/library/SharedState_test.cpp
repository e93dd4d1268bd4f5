// One state for every program that loads the library: shared by several
// programs, surviving a program killed while it held the lock, and gone
// once the last program holding it has gone.

#include "LibraryFixture.h"

#include <cstring>

namespace pathwise::lodestar {
namespace {

using SharedState = LibraryTest;

TEST_F(SharedState, ThreeProgramsSeeOneState) {
    Tracker tracker = startTracker({"follow"});
    ASSERT_EQ(tracker.first, -1);
    EXPECT_EQ(REGISTERFILE("/p/three.HLP"), 0);

    ChildProcess helper = caller({"display", "9", "hfname", "shown"});
    EXPECT_EQ(helper.expect("display "), "1");
    EXPECT_EQ(tracker.process.expect("follow "), "9");
    EXPECT_EQ(helper.expect("hfname "), "/p/three.HLP");
    EXPECT_EQ(helper.readLine(), "shown "); // it found the tracker: no box
    EXPECT_EQ(helper.wait(), 0);

    EXPECT_EQ(GETHELPSELECT(), 9);
    EXPECT_EQ(MONITORSELECT(4), 4); // the tracker took it already
    EXPECT_EQ(testing::stateSnapshot()->trackerWindow, tracker.window);
}

TEST_F(SharedState, AProgramWithoutAnApplicationGetsOneFromTheLibrary) {
    ChildProcess bare = caller({"--bare", "display", "21", "select"});
    EXPECT_EQ(bare.expect("display "), "0");
    EXPECT_EQ(bare.expect("select "), "21");
    EXPECT_EQ(bare.wait(), 0);
}

TEST_F(SharedState, AProgramKilledHoldingTheLockLeavesAConsistentState) {
    REGISTERFILE("/p/before.HLP");
    ChildProcess holder = caller({"hold"});
    ASSERT_EQ(holder.expect("hold "), "holding");
    holder.kill();
    holder.wait();

    EXPECT_EQ(DISPLAYTEXT(5), 0); // does not hang
    const auto state = testing::stateSnapshot();
    EXPECT_LT(::strnlen(state->registeredFile, kRegisteredFileSize), kRegisteredFileSize);
    EXPECT_EQ(state->selectionPending, 1);
    EXPECT_EQ(GETHELPSELECT(), 5);

    ChildProcess other = caller({"display", "6", "monitor", "0"});
    EXPECT_EQ(other.expect("monitor "), "6");
    EXPECT_EQ(other.wait(), 0);
}

TEST_F(SharedState, TheStateStartsAfreshOnceEveryHolderHasGone) {
    // This program stays on the desktop but never touches the library.
    ChildProcess first = caller({"register", "/p/a.HPJ", "display", "7", "focus", "1"});
    EXPECT_EQ(first.expect("focus "), "1");
    EXPECT_EQ(first.wait(), 0);
    ASSERT_TRUE(pathwise::testing::waitUntil(
        [&] { return app().desktop().moduleUsage("LODECALLER") == 0; }));

    ChildProcess second = caller({"answer", "ERROR!", "monitor", "5", "select", "hfname", "shown"});
    EXPECT_EQ(second.expect("monitor "), "-1");
    EXPECT_EQ(second.expect("select "), "-1");
    EXPECT_EQ(second.expect("hfname "), "");
    EXPECT_EQ(second.expect("shown "), "ERROR!");
    EXPECT_EQ(second.wait(), 0);
}

TEST_F(SharedState, WhileOneProgramHoldsItTheStateLives) {
    ChildProcess keeper = caller({"display", "11", "wait"});
    ASSERT_EQ(keeper.expect("wait "), "waiting");
    ChildProcess reader = caller({"select"});
    EXPECT_EQ(reader.expect("select "), "11");
    EXPECT_EQ(reader.wait(), 0);
}

TEST_F(SharedState, TheTrackersHandOverValuesAreKept) {
    EXPECT_STREQ(SETTOPICNUM("TOPIC_00012"), "TOPIC_00012");
    EXPECT_STREQ(SETTOPICNUM("A_LONGER_CONTEXT_STRING"), "A_LONGER_CO"); // 11 characters
    EXPECT_STREQ(SETTOPICNUM(nullptr), "");
    EXPECT_EQ(SIGNALDLL(2), 2);
    EXPECT_EQ(testing::stateSnapshot()->signalState, 2);
    EXPECT_STREQ(READSEARCHTOPIC(), "");
    EXPECT_EQ(SETLISTWINDOW(77), 77);
    EXPECT_EQ(testing::stateSnapshot()->resultListWindow, 77);
    EXPECT_EQ(WEP(0), 1);
}

} // namespace
} // namespace pathwise::lodestar
