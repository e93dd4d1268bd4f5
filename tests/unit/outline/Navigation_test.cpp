// Tracking and navigation, and the outline's hold on the help viewer, under
// the headless host: a small outline whose calls into the viewer and the
// library are recorded by a test window.

#include "HeadlessRecords.h"
#include "RecordingOutline.h"
#include "TempDir.h"
#include "TrackerCommands.h"
#include "outline/TOutlineWindow.h"
#include "window/AnswerScript.h"
#include "window/Application.h"
#include "window/HeadlessHost.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace pathwise::tracker {
namespace {

using namespace window;

//  0 Overview 0 | 1 Getting started 1 | 2 Installing 2 | 3 Disk space 3
//  4 First steps 2 | 5 Reference 1 | 6 Commands 2 | 7 Index 0
const std::vector<int> kLevels{0, 1, 2, 3, 2, 1, 2, 0};

// Checks how the outline follows the help viewer, moves between topics and controls the viewer's
// windows, using a recording outline window that keeps a record of what it would show or send.
// start loads eight topics with the levels listed above, contexts "ctx0" to "ctx7", a main and a
// secondary help file name and the file the viewer reports, then selects topic 0 at full depth.
// Tests set the selection and depth with select(), run a command, and read back Selection together
// with the window's records: topics shown in the main or secondary window, hand-overs, commands,
// help contexts, quit requests and signals.
class NavigationTest : public RecordingOutlineTest {
protected:
    void SetUp() override { start(StartModes{}); }

    void start(StartModes modes) {
        openWindow(modes);
        ASSERT_TRUE(window_);
        // The viewer's registered file differs from HelpFileName only in letter case, which the
        // first FollowHelp test relies on; tests that need another file change registered alone.
        project_->Files.HelpFileName = "C:\\HELP\\DEMO.HLP";
        project_->Files.SecondaryHelpFileName = "C:\\HELP\\DEMO.HLP>second";
        window_->registered = "c:\\help\\demo.hlp";
        TopicTable& table = project_->Table;
        table.TopicCount = static_cast<std::int16_t>(kLevels.size());
        for (std::size_t t = 0; t < kLevels.size(); ++t)
            table.Topics[t] =
                TopicRecord{static_cast<std::int16_t>(kLevels[t]), "t", "ctx" + std::to_string(t)};
        table.NumLevels = table.DisplayDepth = 3;
        table.ClearOpened();
        table.Selection = 0;
    }

    // The depth defaults to 3, the full depth, at which every topic of this table is shown.
    void select(int topic, int depth = 3) {
        project_->Table.Selection = static_cast<TopicNumber>(topic);
        project_->Table.DisplayDepth = static_cast<std::int16_t>(depth);
    }
    TopicNumber selection() const { return project_->Table.Selection; }
};

// ---- command 200 ---------------------------------------------------------------

TEST_F(NavigationTest, FollowsTheViewerOnTheSameFileInAnyLetterCase) {
    // pending holds the topic number the viewer reports; with the same file registered, FollowHelp
    // selects that topic without showing it again.
    window_->pending = 6;
    command(cmd::FollowHelp);
    EXPECT_EQ(selection(), 6);
    EXPECT_TRUE(window_->shown.empty());
}

// With another file registered, the number is neither taken (takes stays 0) nor cleared, and the
// selection stays.
TEST_F(NavigationTest, IgnoresAnotherFileAndLeavesItPending) {
    window_->registered = "C:\\HELP\\OTHER.HLP";
    window_->pending = 6;
    select(2);
    command(cmd::FollowHelp);
    EXPECT_EQ(selection(), 2);
    EXPECT_EQ(window_->takes, 0);
    EXPECT_EQ(window_->pending, 6);
}

TEST_F(NavigationTest, TopicInACollapsedBranchSelectsTheShownTopicBefore) {
    // At depth 1 topic 3 (level 3) is hidden, so the selection goes to 1, the nearest shown topic
    // before it, skipping hidden 2.
    select(0, 1);
    window_->pending = 3;
    command(cmd::FollowHelp);
    EXPECT_EQ(selection(), 1);
}

TEST_F(NavigationTest, NothingPendingStepsAHiddenSelectionBack) {
    // Even with nothing pending, a hidden selection is moved: 4 is level 2, hidden at depth 1, so
    // the selection steps back past 3 and 2 to 1.
    select(4, 1);
    command(cmd::FollowHelp);
    EXPECT_EQ(selection(), 1);
}

TEST_F(NavigationTest, ANumberOutsideTheTableKeepsTheSelection) {
    select(5);
    // 40 is past the eight topics, so the selection stays on 5.
    window_->pending = 40;
    command(cmd::FollowHelp);
    EXPECT_EQ(selection(), 5);
}

TEST_F(NavigationTest, DuringADragTheSameTopicKeepsTheDrag) {
    // The reported topic is the one being dragged, so the drag goes on and the outline keeps the
    // focus.
    select(3);
    window_->DragActive = true;
    window_->pending = 3;
    command(cmd::FollowHelp);
    EXPECT_TRUE(window_->DragActive);
    EXPECT_EQ(app_->desktop().focus(), window_->hwnd());
}

TEST_F(NavigationTest, DuringADragAnotherTopicEndsItUnadjusted) {
    select(1, 1);
    window_->DragActive = true;
    window_->pending = 3; // hidden, and stays selected
    command(cmd::FollowHelp);
    // Unlike the collapsed-branch case above, the hidden topic 3 is not replaced by a shown one.
    EXPECT_FALSE(window_->DragActive);
    EXPECT_EQ(selection(), 3);
}

// ---- commands 9, 10, 7, 8 ------------------------------------------------------

TEST_F(NavigationTest, UpOneLevelShowsTheParentInTheMainWindow) {
    select(3);
    // From topic 3 at level 3 the parent is 2, which is selected and shown in the main window.
    command(cmd::UpOneLevel);
    EXPECT_EQ(selection(), 2);
    EXPECT_EQ(window_->shown, Topics{2});
}

TEST_F(NavigationTest, UpOneLevelOnAnotherFileOnlyWarns) {
    // With another file registered, the command only opens a box captioned "Pathwise", answered
    // OK, and leaves the selection and the viewer alone.
    window_->registered = "C:\\HELP\\OTHER.HLP";
    std::string text;
    pathwise::testing::answers(*app_).answer("Pathwise", IDOK,
                                             [&](Dialog& box) { text = box.title(); });
    select(3);
    command(cmd::UpOneLevel);
    EXPECT_EQ(text, "Pathwise");
    EXPECT_EQ(selection(), 3);
    EXPECT_TRUE(window_->shown.empty());
}

TEST_F(NavigationTest, SecondaryUpOneLevelNextAndPrevious) {
    select(4, 1); // hidden topics are walked through as well
    command(cmd::SecondaryUpOneLevel);
    command(cmd::SecondaryNext);
    command(cmd::SecondaryNext);
    command(cmd::SecondaryPrevious);
    // From 4, up one level reaches its parent 1; the next and previous steps then walk to 2, to 3
    // and back to 2, even though 2 and 3 are hidden at depth 1.
    EXPECT_EQ(window_->shownSecondary, (Topics{1, 2, 3, 2}));
}

TEST_F(NavigationTest, NextAtTheLastAndPreviousAtTheFirstShowTheSameAgain) {
    // At the ends there is no further topic, so 7 and then 0 are shown once more.
    select(7);
    command(cmd::SecondaryNext);
    select(0);
    command(cmd::SecondaryPrevious);
    EXPECT_EQ(window_->shownSecondary, (Topics{7, 0}));
}

// ---- keys ----------------------------------------------------------------------

struct KeyCase {
    const char* name;
    int command, depth, from, to;
};

// In "previous same level never topic 0", 7 is level 0 like topic 0, yet the selection stays on 7.
// In "next same level through hidden", depth 1 hides both 2 and 4, and the step from 2 still lands
// on 4, the next level-2 topic. At depth 2, next level stays on 2 because its child 3 is level 3.
const KeyCase kKeyCases[] = {
    {"parent", cmd::ParentTopic, 3, 3, 2},
    {"next level into children", cmd::NextLevel, 3, 1, 2},
    {"next level past siblings", cmd::NextLevel, 3, 2, 3},
    {"next level at display depth", cmd::NextLevel, 2, 2, 2},
    {"next level at the last topic", cmd::NextLevel, 3, 7, 7},
    {"first", cmd::FirstTopic, 3, 5, 0},
    {"last", cmd::LastTopic, 3, 2, 7},
    {"previous same level", cmd::PreviousSameLevel, 3, 6, 4},
    {"previous same level never topic 0", cmd::PreviousSameLevel, 3, 7, 7},
    {"previous same level from 1", cmd::PreviousSameLevel, 3, 1, 1},
    {"previous same level from 0", cmd::PreviousSameLevel, 3, 0, 0},
    {"next same level", cmd::NextSameLevel, 3, 1, 5},
    {"next same level from level 0", cmd::NextSameLevel, 3, 0, 1},
    {"next same level from the last", cmd::NextSameLevel, 3, 7, 7},
    {"next same level through hidden", cmd::NextSameLevel, 1, 2, 4},
};

class KeyTest : public NavigationTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyTest, MovesTheSelectionAndShowsWithKeepFocus) {
    const KeyCase& c = GetParam();
    // KeepFocus makes each move also show the new selection, so shown must hold exactly the target
    // topic.
    window_->KeepFocus = true;
    select(c.from, c.depth);
    command(c.command);
    EXPECT_EQ(selection(), c.to);
    EXPECT_EQ(window_->shown, Topics{static_cast<TopicNumber>(c.to)});
}

// Spaces become underscores so that each case name is a valid test name; the names hold only
// letters and spaces.
INSTANTIATE_TEST_SUITE_P(Keys, KeyTest, ::testing::ValuesIn(kKeyCases),
                         [](const ::testing::TestParamInfo<KeyCase>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (ch == ' ')
                                     ch = '_';
                             return name;
                         });

// The Display menu's "&Up 1 Level" item does what its text says: the parent
// step of Ctrl+U, not the Left key's scroll.
TEST_F(NavigationTest, TheUpOneLevelMenuItemGoesToTheParent) {
    const Menu* display = window_->menu()->popupAt(1);
    ASSERT_NE(display, nullptr);
    // The item is found by its text, so the check follows whatever command id the Display menu
    // gives it; starts_with allows text after the label.
    const auto item =
        std::find_if(display->items().begin(), display->items().end(),
                     [](const MenuItem& i) { return i.text.starts_with("&Up 1 Level"); });
    ASSERT_NE(item, display->items().end());
    select(3);
    command(item->command);
    EXPECT_EQ(selection(), 2);
}

TEST_F(NavigationTest, LastTopicOfAnEmptyTableStaysAtZero) {
    // With no topics, LastTopic leaves the selection at 0.
    project_->Table.TopicCount = 0;
    command(cmd::LastTopic);
    EXPECT_EQ(selection(), 0);
}

TEST_F(NavigationTest, LastTopicStepsBackToAShownOne) {
    // Making topic 7 level 3 hides it at depth 1, and 6 is hidden as level 2, so the last shown
    // topic is 5.
    project_->Table.Topics[7].Level = 3;
    select(0, 1);
    command(cmd::LastTopic);
    EXPECT_EQ(selection(), 5);
}

TEST_F(NavigationTest, GoToHelpWithKeepFocusSelectsTheViewersTopic) {
    // lastReported holds the viewer's topic; GoToHelp selects it and, with KeepFocus on, shows it.
    window_->KeepFocus = true;
    window_->lastReported = 5;
    command(cmd::GoToHelp);
    EXPECT_EQ(selection(), 5);
    EXPECT_EQ(window_->shown, Topics{5});
}

// Which window each focus command hands the focus to; none of them moves the
// selection.
TEST_F(NavigationTest, FocusCommandsGoToTheirWindows) {
    Window viewer(*app_), secondary(*app_), results(*app_);
    ASSERT_TRUE(viewer.create(WindowSpec{.className = "MS_WINHELP"}));
    ASSERT_TRUE(secondary.create(WindowSpec{.className = "MS_WINTOPIC_SECONDARY"}));
    ASSERT_TRUE(results.create(WindowSpec{.className = "TrackerChild"}));
    window_->ResultsWindow = results.hwnd();
    select(4);
    // Each id is paired with the window expected to receive the focus: the MS_WINHELP viewer, the
    // MS_WINTOPIC_SECONDARY window and the results window.
    const struct {
        int command;
        Hwnd focus;
    } cases[] = {{120, viewer.hwnd()}, {121, secondary.hwnd()}, {117, results.hwnd()}};
    // The focus goes back to the outline before each command, so every case starts from the same
    // window, and the result of setFocus is discarded.
    for (const auto& c : cases) {
        (void)app_->desktop().setFocus(window_->hwnd());
        command(c.command);
        EXPECT_EQ(app_->desktop().focus(), c.focus) << c.command;
    }
    EXPECT_EQ(selection(), 4);
    EXPECT_TRUE(window_->shown.empty()); // Keep Focus is off
}

// No viewer or secondary window exists, so each command must leave the focus on the outline.
TEST_F(NavigationTest, FocusCommandsWithoutTheirWindowsLeaveTheFocus) {
    window_->ResultsWindow = 0x7FF0; // a window that is gone
    for (const int id : {120, 121, 117}) {
        (void)app_->desktop().setFocus(window_->hwnd());
        command(id);
        EXPECT_EQ(app_->desktop().focus(), window_->hwnd()) << id;
    }
}

TEST_F(NavigationTest, CloseMainHelpClosesTheDocumentWindowAloneOrBoth) {
    // Both windows are created inside the loop, so each pass starts with a new document window
    // and, on the second pass, a viewer; the command must close the document window in both
    // passes.
    for (const bool withViewer : {false, true}) {
        Window document(*app_), viewer(*app_);
        ASSERT_TRUE(document.create(WindowSpec{.className = "MS_WINDOC"}));
        if (withViewer) {
            ASSERT_TRUE(viewer.create(WindowSpec{.className = "MS_WINHELP"}));
        }
        command(cmd::CloseMainHelp);
        app_->yield(); // the posted closes
        EXPECT_FALSE(document.exists()) << withViewer;
        EXPECT_FALSE(viewer.exists()) << withViewer;
    }
}

TEST_F(NavigationTest, CloseSecondaryLeavesTheMainWindow) {
    Window viewer(*app_), secondary(*app_);
    ASSERT_TRUE(viewer.create(WindowSpec{.className = "MS_WINHELP"}));
    ASSERT_TRUE(secondary.create(WindowSpec{.className = "MS_WINTOPIC_SECONDARY"}));
    // Only the MS_WINTOPIC_SECONDARY window closes, and the viewer stays open.
    command(cmd::CloseSecondary);
    app_->yield();
    EXPECT_FALSE(secondary.exists());
    EXPECT_TRUE(viewer.exists());
}

TEST_F(NavigationTest, ScrollKeysLeaveTheSelection) {
    select(4);
    for (int id : {107, 106, 114, 113})
        command(id);
    EXPECT_EQ(selection(), 4);
}

// ---- the viewer ----------------------------------------------------------------

TEST_F(NavigationTest, EnterShowsTheTopicCtrlEnterInTheSecondaryWindow) {
    select(5);
    // ActivateSelection shows the selection in the main window, and ShowSecondary shows it in the
    // secondary one.
    command(cmd::ActivateSelection);
    command(cmd::ShowSecondary);
    EXPECT_EQ(window_->shown, Topics{5});
    EXPECT_EQ(window_->shownSecondary, Topics{5});
}

TEST_F(NavigationTest, EnterOnAMinimisedOutlineOnlyRestoresIt) {
    // On a minimised outline, the first Enter restores the window instead of showing the topic.
    window_->show(SW_SHOWMINIMIZED);
    command(cmd::ActivateSelection);
    EXPECT_FALSE(window_->minimised());
    EXPECT_TRUE(window_->shown.empty());
}

TEST_F(NavigationTest, GoToModeHandsTheTopicOverAndShowsNothing) {
    start(StartModes{.GoToMode = true});
    // In GoToMode the selection's context "ctx6" is handed over, once for the two commands, and
    // nothing appears in either viewer window.
    select(6);
    command(cmd::ActivateSelection);
    command(cmd::ShowSecondary);
    EXPECT_EQ(window_->handedOver, std::vector<std::string>{"ctx6"});
    EXPECT_TRUE(window_->shown.empty());
    EXPECT_TRUE(window_->shownSecondary.empty());
}

TEST_F(NavigationTest, CrossRefModeAddsTheTopic) {
    start(StartModes{.CrossRefMode = true});
    command(cmd::ActivateSelection);
    // The activation is recorded, followed by an AddTopic command.
    EXPECT_EQ(window_->commands, (std::vector<int>{cmd::ActivateSelection, cmd::AddTopic}));
}

TEST_F(NavigationTest, TrackerHelpContexts) {
    // In normal mode the three commands open the tracker's own help at contexts 10, 7 and 6, in
    // that order.
    command(cmd::ShortCutKeys);
    command(cmd::HowToUse);
    command(cmd::Overview);
    EXPECT_EQ(window_->trackerHelp, (Topics{10, 7, 6}));
    // start replaces the window, so only the CrossRefMode HowToUse is in the final record; the
    // GoToMode call is run but not checked.
    start(StartModes{.GoToMode = true});
    command(cmd::HowToUse);
    start(StartModes{.CrossRefMode = true});
    command(cmd::HowToUse);
    EXPECT_EQ(window_->trackerHelp, Topics{40});
}

TEST_F(NavigationTest, ClosingWithoutTheViewerSendsNoQuit) {
    // With no viewer window present, closing is allowed and sends no quit request and no signal.
    EXPECT_TRUE(window_->canClose());
    EXPECT_TRUE(window_->quit.empty());
    EXPECT_TRUE(window_->signals.empty());
}

TEST_F(NavigationTest, ClosingReleasesBothFilesAndSignalsInCompanionModes) {
    start(StartModes{.CrossRefMode = true});
    Window viewer(*app_);
    ASSERT_TRUE(viewer.create(WindowSpec{.className = "MS_WINHELP"}));
    EXPECT_TRUE(window_->canClose());
    // Closing in a companion mode releases the secondary file first, then the main one, and
    // signals OpenAnotherFile.
    EXPECT_EQ(window_->quit, (std::vector<std::string>{project_->Files.SecondaryHelpFileName,
                                                       project_->Files.HelpFileName}));
    EXPECT_EQ(window_->signals, std::vector<int>{cmd::OpenAnotherFile});
}

TEST_F(NavigationTest, RepositionWithoutTheViewerLeavesTheWindow) {
    const Rect before = window_->windowRect();
    // Without an MS_WINHELP window, Reposition leaves the left edge and the width as they were.
    command(cmd::Reposition);
    EXPECT_EQ(window_->windowRect().left, before.left);
    EXPECT_EQ(window_->windowRect().width(), before.width());
}

TEST_F(NavigationTest, RepositionBesideTheViewerKeepsTopAndHeight) {
    const Rect before = window_->windowRect();
    Window viewer(*app_);
    ASSERT_TRUE(viewer.create(WindowSpec{.className = "MS_WINHELP", .rect = {0, 0, 600, 500}}));
    // The outline moves to start at the viewer's right edge, 600, and to end at 1024, keeping its
    // own top and height.
    command(cmd::Reposition);
    EXPECT_EQ(window_->windowRect().left, 600);
    EXPECT_EQ(window_->windowRect().right, 1024);
    EXPECT_EQ(window_->windowRect().top, before.top);
    EXPECT_EQ(window_->windowRect().height(), before.height());
}

TEST_F(NavigationTest, MinimiseGoesOutOfTheWay) {
    // In normal mode Minimise minimises the outline.
    command(cmd::Minimise);
    EXPECT_TRUE(window_->minimised());
}

TEST_F(NavigationTest, SkipToNextPhraseInCrossRefMode) {
    start(StartModes{.CrossRefMode = true});
    // In CrossRefMode the same command does not minimise the window but signals Quit.
    command(cmd::Minimise);
    EXPECT_FALSE(window_->minimised());
    EXPECT_EQ(window_->signals, std::vector<int>{cmd::Quit});
}

} // namespace
} // namespace pathwise::tracker
