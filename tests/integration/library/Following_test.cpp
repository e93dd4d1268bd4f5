// Following the help viewer: DISPLAYTEXT, MONITORSELECT, GETHELPSELECT,
// REGISTERFILE, GETHFNAME and FOCUSTRACKER between real programs.

#include "HeadlessRecords.h"
#include "LibraryFixture.h"

#include <cstring>

namespace pathwise::lodestar {
namespace {

using Following = LibraryTest;

// A fresh state answers the first MONITORSELECT with -1 and every later one with its own argument.
// GETHELPSELECT stays -1, so that argument never becomes the help selection.
TEST_F(Following, AFreshLibraryAnswersMinusOneOnceThenEchoes) {
    EXPECT_EQ(MONITORSELECT(5), -1);
    EXPECT_EQ(MONITORSELECT(5), 5);
    EXPECT_EQ(GETHELPSELECT(), -1);
}

// With no tracker running, DISPLAYTEXT returns 0 but keeps 12 as the selection. The tracker reads
// that value as its first MONITORSELECT(0) when it starts.
TEST_F(Following, ADisplayWithoutTrackerIsRecordedAndTheTrackerGetsItLater) {
    EXPECT_EQ(DISPLAYTEXT(12), 0);
    Tracker tracker = startTracker({"follow"});
    ASSERT_NE(tracker.window, 0);
    EXPECT_EQ(tracker.first, 12);
    EXPECT_EQ(GETHELPSELECT(), 12);
    // Nothing was posted to it: the first command it sees is the marker.
    postMarker(tracker.window);
    EXPECT_EQ(tracker.process.expect("command "), "999");
}

// With a tracker running, each DISPLAYTEXT returns 1 and posts command 200. The tracker reads the
// selection only when it handles a command, so both commands see 4 and the 3 is never followed.
TEST_F(Following, TwoDisplaysBeforeTheTrackerReadsCountOnlyTheSecond) {
    Tracker tracker = startTracker({"follow"});
    ASSERT_EQ(tracker.first, -1);
    // The tracker is kept busy until the second display has happened, so
    // both commands 200 wait in its queue.
    ASSERT_TRUE(app().post(tracker.window, window::WM_USER + 1, 4));
    EXPECT_EQ(DISPLAYTEXT(3), 1);
    EXPECT_EQ(DISPLAYTEXT(4), 1);
    // The busy message finishes first. Each queued 200 is then answered by reading the shared
    // selection, which is 4 both times.
    EXPECT_EQ(tracker.process.readLine(), "waited 4");
    EXPECT_EQ(tracker.process.readLine(), "command 200");
    EXPECT_EQ(tracker.process.readLine(), "follow 4");
    EXPECT_EQ(tracker.process.readLine(), "command 200");
    EXPECT_EQ(tracker.process.readLine(), "follow 4"); // stays put
}

// With a tracker running, a .HLP name returns 0 and is stored whole. The selection stays 7 and no
// message box is shown.
TEST_F(Following, AHelpFileRegistrationLeavesTheSelectionAlone) {
    DISPLAYTEXT(7);
    Tracker tracker = startTracker();
    EXPECT_EQ(REGISTERFILE("/home/user/help/guide.HLP"), 0);
    EXPECT_EQ(GETHELPSELECT(), 7);
    EXPECT_STREQ(testing::stateSnapshot()->registeredFile, "/home/user/help/guide.HLP");
    EXPECT_TRUE(pathwise::testing::answers(app()).shown().empty());
}

// A .HPJ name sets the selection to 0 in both cases. Without a tracker it returns 0 quietly; with
// one it asks "Application Clash" and returns the tracker's window handle.
TEST_F(Following, AProjectRegistrationResetsTheSelectionAndReportsTheTracker) {
    DISPLAYTEXT(7);
    EXPECT_EQ(REGISTERFILE("/home/user/help/guide.HPJ"), 0); // no tracker yet
    EXPECT_EQ(GETHELPSELECT(), 0);
    EXPECT_TRUE(pathwise::testing::answers(app()).shown().empty());

    Tracker tracker = startTracker();
    DISPLAYTEXT(7);
    // The answer is queued before the call that shows the box, so the modal box is answered at
    // once instead of running into the fixture's timeout.
    pathwise::testing::answers(app()).answer("Application Clash", window::IDOK);
    EXPECT_EQ(static_cast<WindowHandle>(REGISTERFILE("/home/user/help/guide.HPJ")), tracker.window);
    EXPECT_EQ(GETHELPSELECT(), 0);
    EXPECT_EQ(pathwise::testing::answers(app()).shown(),
              std::vector<std::string>{"Application Clash"});
}

// The extension check is case-sensitive: ".hpj" is handled like a help file, so the selection
// stays 7 and no question is asked.
TEST_F(Following, ALowerCaseProjectNameCountsAsAHelpFile) {
    Tracker tracker = startTracker();
    DISPLAYTEXT(7);
    EXPECT_EQ(REGISTERFILE("/home/user/help/guide.hpj"), 0);
    EXPECT_EQ(GETHELPSELECT(), 7);
    EXPECT_TRUE(pathwise::testing::answers(app()).shown().empty());
}

// 11 + 300 + 10 characters make a 321-character path, which is stored and handed to the tracker's
// GETHFNAME whole.
TEST_F(Following, AFullPathIsKeptWholeAndATooLongNameIsRefused) {
    const std::string deep = "/home/user/" + std::string(300, 'd') + "/guide.HLP";
    EXPECT_EQ(REGISTERFILE(deep.c_str()), 0);
    Tracker tracker = startTracker();
    EXPECT_EQ(tracker.hfname, deep);

    // A name of exactly kRegisteredFileSize characters still returns 0, but the stored name stays
    // the earlier path.
    const std::string tooLong(kRegisteredFileSize, 'x');
    EXPECT_EQ(REGISTERFILE(tooLong.c_str()), 0);
    EXPECT_EQ(std::string(testing::stateSnapshot()->registeredFile), deep);
}

// Without a tracker, GETHFNAME shows "ERROR!" yet still returns the registered name, and
// trackerWindow stays 0. Once the tracker runs, GETHFNAME records its window and shows no further
// box.
TEST_F(Following, GetHfnameFindsTheTrackerOrSaysItCannot) {
    REGISTERFILE("/p/a.HLP");
    pathwise::testing::answers(app()).answer("ERROR!", window::IDOK);
    EXPECT_STREQ(GETHFNAME(), "/p/a.HLP");
    EXPECT_EQ(pathwise::testing::answers(app()).shown(), std::vector<std::string>{"ERROR!"});
    EXPECT_EQ(testing::stateSnapshot()->trackerWindow, 0);

    Tracker tracker = startTracker();
    EXPECT_EQ(tracker.hfname, "/p/a.HLP");
    EXPECT_STREQ(GETHFNAME(), "/p/a.HLP");
    EXPECT_EQ(testing::stateSnapshot()->trackerWindow, tracker.window);
    EXPECT_EQ(pathwise::testing::answers(app()).shown().size(), 1u);
}

// FOCUSTRACKER returns the flag it is given and stores it as keepFocus. While that flag is 1, a
// DISPLAYTEXT moves the focus to the tracker's window.
TEST_F(Following, KeepFocusGivesTheTrackerTheFocus) {
    Tracker tracker = startTracker();
    EXPECT_EQ(FOCUSTRACKER(1), 1);
    DISPLAYTEXT(2);
    EXPECT_EQ(app().desktop().focus(), tracker.window);
    EXPECT_EQ(FOCUSTRACKER(0), 0);
    EXPECT_EQ(testing::stateSnapshot()->keepFocus, 0);
}

} // namespace
} // namespace pathwise::lodestar
