// The outline's level display and selection under the headless host: the
// level commands and node toggling, the display switches, the selection
// keys and the mouse, driven through the window's own messages.

#include "HeadlessRecords.h"
#include "RecordingOutline.h"
#include "TempDir.h"
#include "TrackerCommands.h"
#include "outline/TOutlineWindow.h"
#include "profile/WinIni.h"
#include "window/Application.h"
#include "window/Automation.h"
#include "window/HeadlessHost.h"

#include <cctype>
#include <cstdlib>
#include <gtest/gtest.h>

namespace pathwise::tracker {
namespace {

using namespace window;

// Exercises how the outline shows and selects topics, all through the recording outline window's
// own commands and messages. The fixture loads the eight-topic outline drawn below, with three
// levels at full display depth, into project_->Table. Each test changes that table with setState
// and reads back DisplayDepth, the opened-topics list, Selection and the window title, along with
// the window's records of shown topics, commands and focus calls. Mouse tests paint first and turn
// a level and row into a point through kLineSpace. Parameter tables cover the level commands and
// node toggling, and plain tests cover menu ticks, keys and dragging.
struct Row {
    int level;
    const char* title;
};

//  0 Overview            level 0
//  1   Getting started   level 1
//  2     Installing      level 2
//  3       Disk space    level 3
//  4     First steps     level 2
//  5   Reference         level 1
//  6     Commands        level 2
//  7 Index               level 0
const std::vector<Row> kOutline{
    {0, "Overview"},    {1, "Getting started"}, {2, "Installing"}, {3, "Disk space"},
    {2, "First steps"}, {1, "Reference"},       {2, "Commands"},   {0, "Index"}};

// Height of one outline row in pixels as the tests assume it; at() and the page size in
// PagesMoveByTopicNumbersCountingHiddenOnes both depend on it.
constexpr int kLineSpace = 15;

class LevelDisplayTest : public RecordingOutlineTest {
protected:
    // Every test begins in normal mode; tests of a companion mode call start again with other
    // StartModes.
    void SetUp() override { start(StartModes{}); }

    void start(StartModes modes) {
        openWindow(modes);
        ASSERT_TRUE(window_);
        // UseColours starts at 0, which UseColoursIsWrittenToWinIni relies on when its first
        // command turns it to 1; the expected captions carry the base name in capitals.
        project_->Display.UseColours = 0;
        project_->Files.HelpBaseName = "demo";
        setTopics(kOutline, 3);
    }

    // Replaces the whole table. Topic n gets the context "topic<n>abc<level>", so topic 2 at level
    // 2 is "topic2abc2", the string the companion-mode press test expects to be handed over.
    // NumLevels and DisplayDepth both become numLevels, the selection returns to 0 and no node
    // stays opened.
    void setTopics(const std::vector<Row>& rows, int numLevels) {
        TopicTable& table = project_->Table;
        table.TopicCount = 0;
        for (const Row& row : rows) {
            table.Topics[table.TopicCount] = TopicRecord{
                static_cast<std::int16_t>(row.level), row.title,
                "topic" + std::to_string(table.TopicCount) + "abc" + std::to_string(row.level)};
            ++table.TopicCount;
        }
        table.NumLevels = table.DisplayDepth = static_cast<std::int16_t>(numLevels);
        table.Selection = 0;
        table.ClearOpened();
    }

    // The opened list is cleared before the new topics are added, so entries from an earlier state
    // do not remain.
    void setState(int depth, const Topics& opened, int selection) {
        TopicTable& table = project_->Table;
        table.DisplayDepth = static_cast<std::int16_t>(depth);
        table.ClearOpened();
        for (TopicNumber t : opened)
            table.AddOpened(t);
        table.Selection = static_cast<TopicNumber>(selection);
    }

    // Only the first OpenedCount slots count; anything beyond them in OpenedTopics is ignored.
    Topics opened() const {
        const TopicTable& table = project_->Table;
        return Topics(table.OpenedTopics.begin(), table.OpenedTopics.begin() + table.OpenedCount);
    }

    // Invalidating and then yielding lets the headless application deliver the paint before the
    // next press.
    void paint() {
        window_->invalidate();
        app_->yield();
    }

    // Row r maps to y = r * 15 + 5, five pixels into the row, so row 3 is y 50.
    static std::int32_t at(int x, int row) { return makeLong(x, row * kLineSpace + 5); }
    // A point on the text, and one on the node picture, of a row of a level.
    static std::int32_t onText(int level, int row) { return at(level * 10 + 40, row); }
    // x moves 10 pixels per level: onNode(2, 2) gives x 25 and onText(2, 2) gives x 60, both at y
    // 35.
    static std::int32_t onNode(int level, int row) { return at(level * 10 + 5, row); }

    // The press and drag helpers pass the message straight to the window's handler; keys default
    // to the matching button alone, and tests add MK_CONTROL, MK_SHIFT or the other button to
    // change what a press or drag does.
    void press(std::int32_t where, unsigned keys = MK_LBUTTON) {
        window_->handle(WM_LBUTTONDOWN, keys, where);
    }
    void rightPress(std::int32_t where, unsigned keys = MK_RBUTTON) {
        window_->handle(WM_RBUTTONDOWN, keys, where);
    }
    void drag(std::int32_t where, unsigned keys = MK_LBUTTON) {
        window_->handle(WM_MOUSEMOVE, keys, where);
    }
};

// ---- level commands and node toggling ------------------------------------------

struct LevelCase {
    const char* name;
    int depth;
    Topics opened;
    int selection;
    int command; // 0: ToggleNode
    int expectedDepth;
    Topics expectedOpened;
    int expectedSelection;
    // An expected caption of "unchanged" means the title set before the command must survive it.
    const char* expectedCaption;
};

// In "collapse clears opened nodes", depth 2 drops to 1 and the list empties; the selected topic 3
// is now hidden, so the selection steps back past hidden 2 to 1. In "open a hidden node's
// children", toggling 1 opens its level-2 children 2 and 4 but not the grandchild 3. "close an
// opened node" expects the three slots to stay counted but hold 0, and the caption still ends in
// "++".
const LevelCase kLevelCases[] = {
    {"collapse", 3, {}, 4, 12, 2, {}, 4, "DEMO.HLP (Level 2)"},
    {"collapse steps the selection back", 3, {}, 3, 12, 2, {}, 2, "DEMO.HLP (Level 2)"},
    {"collapse clears opened nodes", 2, {3}, 3, 12, 1, {}, 1, "DEMO.HLP (Level 1)"},
    {"collapse at depth 1 keeps it", 1, {2, 4}, 5, 12, 1, {}, 5, "DEMO.HLP (Level 1)"},
    {"expand", 1, {2, 4}, 4, 13, 2, {}, 4, "DEMO.HLP (Level 2)"},
    {"expand at full depth", 3, {}, 3, 13, 3, {}, 3, "Tracker: DEMO.HLP"},
    {"all levels", 1, {6}, 6, 14, 3, {}, 6, "Tracker: DEMO.HLP"},
    {"level 1 from a level-3 topic", 3, {}, 3, 128, 1, {}, 1, "DEMO.HLP (Level 1)"},
    {"level 2", 1, {2}, 2, 129, 2, {}, 2, "DEMO.HLP (Level 2)"},
    {"level 3", 1, {}, 0, 130, 3, {}, 0, "Tracker: DEMO.HLP"},
    {"open a hidden node's children", 1, {}, 1, 0, 1, {2, 4}, 1, "DEMO.HLP (Level 1)++"},
    {"open a deeper node", 1, {2, 4}, 2, 0, 1, {2, 4, 3}, 2, "DEMO.HLP (Level 1)++"},
    {"close an opened node", 1, {2, 4, 3}, 1, 0, 1, {0, 0, 0}, 1, "DEMO.HLP (Level 1)++"},
    {"close a node open by depth (level 1)", 3, {}, 5, 0, 1, {}, 5, "DEMO.HLP (Level 1)"},
    {"close a node open by depth (level 2)", 3, {}, 2, 0, 2, {}, 2, "DEMO.HLP (Level 2)"},
    {"close a level-0 node open by depth", 2, {}, 0, 0, 3, {}, 0, "Tracker: DEMO.HLP"},
    {"a leaf opens nothing", 2, {}, 4, 0, 2, {}, 4, "DEMO.HLP (Level 2)"},
    {"a level-0 node opens nothing", 0, {}, 0, 0, 0, {}, 0, "DEMO.HLP (Level 0)"},
    {"the last topic is left alone", 1, {}, 7, 0, 1, {}, 7, "unchanged"},
};

class LevelCommandTest : public LevelDisplayTest,
                         public ::testing::WithParamInterface<LevelCase> {};

// A known title is set first, so a case can check whether the command rewrote the caption.
TEST_P(LevelCommandTest, ChangesDepthOpenedNodesSelectionAndCaption) {
    const LevelCase& c = GetParam();
    setState(c.depth, c.opened, c.selection);
    window_->setTitle("unchanged");
    // ToggleNode acts on the current selection; any other value is sent as a command id.
    if (c.command == 0)
        window_->ToggleNode();
    else
        command(c.command);
    EXPECT_EQ(project_->Table.DisplayDepth, c.expectedDepth);
    EXPECT_EQ(opened(), c.expectedOpened);
    EXPECT_EQ(project_->Table.Selection, c.expectedSelection);
    EXPECT_EQ(window_->title(), c.expectedCaption);
}

// Replaces every character that is not a letter or digit with '_', since gtest accepts only those
// and underscores in parameter names; the cast keeps std::isalnum defined for bytes above 127.
std::string caseName(const ::testing::TestParamInfo<LevelCase>& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Outline, LevelCommandTest, ::testing::ValuesIn(kLevelCases), caseName);

// At full depth the command has no level to add, yet the opened list is still cleared and the
// title stays as it was.
TEST_F(LevelDisplayTest, AllLevelsAtFullDepthClearsTheOpenedNodesWithoutRefreshing) {
    setState(3, {2}, 2);
    window_->setTitle("unchanged");
    command(cmd::AllLevels);
    EXPECT_EQ(opened(), Topics{});
    EXPECT_EQ(window_->title(), "unchanged");
}

// With NumLevels at 2, Level3 cannot go deeper, so the depth of 1 stays, and the opened list is
// cleared all the same.
TEST_F(LevelDisplayTest, LevelThreeOnATwoLevelProjectKeepsTheDepth) {
    setTopics({{0, "A"}, {1, "B"}, {2, "C"}}, 2);
    setState(1, {2}, 0);
    command(cmd::Level3);
    EXPECT_EQ(project_->Table.DisplayDepth, 1);
    EXPECT_EQ(opened(), Topics{});
}

// With KeepFocus on, the selected topic 5 is also shown in the viewer.
TEST_F(LevelDisplayTest, AllLevelsShowsTheTopicWithKeepFocus) {
    window_->KeepFocus = true;
    setState(1, {}, 5);
    command(cmd::AllLevels);
    EXPECT_EQ(window_->shown, Topics{5});
}

// The 899 calls fill the opened list; toggling topic 1 must still leave exactly its children 2 and
// 4, so the list has to be emptied before they are added.
TEST_F(LevelDisplayTest, OpeningWithAFullListEmptiesItFirst) {
    setState(1, {}, 1);
    TopicTable& table = project_->Table;
    for (int n = 0; n < 899; ++n)
        table.AddOpened(6); // Reference's child, held in every slot
    window_->ToggleNode();
    EXPECT_EQ(opened(), (Topics{2, 4}));
}

// ---- display switches ------------------------------------------------------------

bool ticked(Window& window, int command) {
    // Reads the check mark of the item with this command id in the menu's second popup.
    return window.menu()->popupAt(1)->itemState(command)->checked;
}

TEST_F(LevelDisplayTest, KeepFocusTogglesItsMarkAndTellsTheLibrary) {
    command(cmd::KeepFocus);
    EXPECT_TRUE(window_->KeepFocus);
    EXPECT_TRUE(ticked(*window_, 11));
    command(cmd::KeepFocus);
    EXPECT_FALSE(window_->KeepFocus);
    EXPECT_FALSE(ticked(*window_, 11));
    // focusCalls holds one value per toggle, in order.
    EXPECT_EQ(window_->focusCalls, (std::vector<bool>{true, false}));
}

TEST_F(LevelDisplayTest, ShowContextTogglesItsMark) {
    command(cmd::ShowContext);
    EXPECT_TRUE(window_->ShowContext);
    EXPECT_TRUE(ticked(*window_, 22));
    command(cmd::ShowContext);
    EXPECT_FALSE(window_->ShowContext);
}

// The setting is read back from WinIni under section LODESTAR, key UseColours, as the text "1" or
// "0".
TEST_F(LevelDisplayTest, UseColoursIsWrittenToWinIni) {
    command(cmd::UseColours);
    EXPECT_EQ(project_->Display.UseColours, 1);
    EXPECT_TRUE(ticked(*window_, 143));
    EXPECT_EQ(profile::getProfileString("LODESTAR", "UseColours", "", 10), "1");
    command(cmd::UseColours);
    EXPECT_EQ(project_->Display.UseColours, 0);
    EXPECT_EQ(profile::getProfileString("LODESTAR", "UseColours", "", 10), "0");
}

TEST_F(LevelDisplayTest, TopMostFollowsItsMark) {
    command(cmd::TopMost);
    EXPECT_TRUE(window_->topMost());
    EXPECT_TRUE(ticked(*window_, 24));
    command(cmd::TopMost);
    EXPECT_FALSE(window_->topMost());
    EXPECT_FALSE(ticked(*window_, 24));
}

// The results window gets a menu whose second popup holds the same Top Most item id, so ticked()
// can read it, and ResultsWindow ties that window to the outline.
TEST_F(LevelDisplayTest, TopMostMarksTheResultsWindowsItemToo) {
    Window results(*app_);
    results.setMenu(Menu{MenuItem::popupOf("&File", {MenuItem::item(4, "&Close")}),
                         MenuItem::popupOf("&Display", {MenuItem::item(24, "&Top Most")})});
    ASSERT_TRUE(results.create(WindowSpec{.className = "TrackerChild", .rect = {0, 0, 200, 200}}));
    window_->ResultsWindow = results.hwnd();
    command(cmd::TopMost);
    EXPECT_TRUE(ticked(results, 24));
    EXPECT_FALSE(results.topMost()) << "only the outline moves";
    command(cmd::TopMost);
    EXPECT_FALSE(ticked(results, 24));
}

// The press on row 0 selects topic 0 and starts a drag; once a window of class MS_WINHELP holds
// the focus, moving to row 1 must not move the selection.
TEST_F(LevelDisplayTest, DraggingWhileTheViewerHasTheFocusLeavesTheSelection) {
    Window viewer(*app_);
    ASSERT_TRUE(viewer.create(WindowSpec{.className = "MS_WINHELP", .rect = {0, 0, 200, 200}}));
    paint();
    press(onText(0, 0));
    app_->desktop().setFocus(viewer.hwnd());
    drag(onText(1, 1));
    EXPECT_EQ(project_->Table.Selection, 0);
}

// In GoToMode each KeepFocus command leaves the switch off and still tells the library false, even
// when the switch was on before.
TEST_F(LevelDisplayTest, KeepFocusWithoutItsItemAlwaysSwitchesOff) {
    start(StartModes{.GoToMode = true});
    window_->KeepFocus = true;
    command(cmd::KeepFocus);
    EXPECT_FALSE(window_->KeepFocus);
    command(cmd::KeepFocus);
    EXPECT_FALSE(window_->KeepFocus);
    EXPECT_EQ(window_->focusCalls, (std::vector<bool>{false, false}));
}

// In CrossRefMode the command neither turns the switch on nor calls the library.
TEST_F(LevelDisplayTest, KeepFocusDoesNothingWhilePickingCrossReferences) {
    start(StartModes{.CrossRefMode = true});
    command(cmd::KeepFocus);
    EXPECT_FALSE(window_->KeepFocus);
    EXPECT_TRUE(window_->focusCalls.empty());
}

// The window starts top-most in this mode, so the first command turns it off and clears the mark.
TEST_F(LevelDisplayTest, TopMostStartsTickedInTheCompanionMenu) {
    start(StartModes{.CrossRefMode = true});
    ASSERT_TRUE(window_->topMost());
    command(cmd::TopMost);
    EXPECT_FALSE(window_->topMost());
    EXPECT_FALSE(ticked(*window_, 24));
}

// ---- selection keys --------------------------------------------------------------

struct KeyCase {
    int depth;
    Topics opened;
    int selection;
    int command;
    int expected;
};

TEST_F(LevelDisplayTest, SelectionKeysStepOverHiddenTopics) {
    // Each row gives depth, opened list, starting selection, command and expected selection. The
    // second row starts on 1 at depth 1, where 2, 3 and 4 are hidden, so the step lands on 5; the
    // third row opens 2, which then becomes the next shown topic.
    const KeyCase cases[] = {
        {3, {}, 0, 101, 1}, {1, {}, 1, 101, 5}, {1, {2}, 1, 101, 2},
        {1, {}, 7, 101, 7}, {3, {}, 3, 102, 2}, {1, {}, 5, 102, 1},
        {1, {}, 0, 102, 0}, {1, {}, 5, 103, 0}, {1, {}, 1, 104, 7},
    };
    for (const KeyCase& c : cases) {
        // Each case resets the table state and calls ScrollToCurrent before its command, so no
        // case starts from the one before it.
        setState(c.depth, c.opened, c.selection);
        window_->ScrollToCurrent();
        command(c.command);
        EXPECT_EQ(project_->Table.Selection, c.expected)
            << "command " << c.command << " from " << c.selection << " at depth " << c.depth;
    }
}

TEST_F(LevelDisplayTest, DownOnTheLastShownTopicBeforeOnlyHiddenOnesStays) {
    // C and D are level 2, which depth 1 hides, so B is the last shown topic and Down leaves it
    // selected.
    setTopics({{0, "A"}, {1, "B"}, {2, "C"}, {2, "D"}}, 2);
    setState(1, {}, 1);
    command(cmd::Down);
    EXPECT_EQ(project_->Table.Selection, 1);
}

TEST_F(LevelDisplayTest, PagesMoveByTopicNumbersCountingHiddenOnes) {
    std::vector<Row> rows{{0, "Top"}};
    // Topic 0 is level 0, odd topics are level 1 and even ones level 2, so at depth 1 only 0 and
    // the odd topics are shown.
    for (int n = 1; n < 100; ++n)
        rows.push_back({n % 2 == 0 ? 2 : 1, "Row"});
    setTopics(rows, 2);
    paint();
    // A page is one row less than the number of rows that fit in the client area.
    const int page = window_->ClientRect.height() / kLineSpace - 1;
    setState(2, {}, 50);
    window_->ScrollToCurrent();
    command(cmd::PageDown);
    EXPECT_EQ(project_->Table.Selection, 50 + page);
    command(cmd::PageUp);
    EXPECT_EQ(project_->Table.Selection, 50);
    setState(1, {}, 49); // odd topics shown
    window_->ScrollToCurrent();
    command(cmd::PageDown);
    // At depth 1 the page step counts the hidden even topics too, then lands on a shown odd one:
    // with a page of 20, 49 + 20 = 69 stays; with a page of 21, 70 becomes 71.
    EXPECT_EQ(project_->Table.Selection, (49 + page) | 1);
}

// ---- mouse -----------------------------------------------------------------------

TEST_F(LevelDisplayTest, AFirstPressSelectsASecondShowsTheTopic) {
    paint();
    // A first press on a row that is not yet selected only selects it, starts a drag and captures
    // the mouse; nothing is shown.
    press(onText(1, 5));
    EXPECT_EQ(project_->Table.Selection, 5);
    EXPECT_TRUE(window_->DragActive);
    EXPECT_EQ(app_->desktop().capture(), window_->hwnd());
    EXPECT_TRUE(window_->shown.empty());
    // A press on the row that is already selected shows its topic.
    press(onText(1, 5));
    EXPECT_EQ(window_->shown, Topics{5});
    // Releasing the button ends the drag and gives up the capture.
    window_->handle(WM_LBUTTONUP, 0, onText(1, 5));
    EXPECT_FALSE(window_->DragActive);
    EXPECT_EQ(app_->desktop().capture(), 0);
}

TEST_F(LevelDisplayTest, CtrlAndTheRightButtonChangeWhatASecondPressDoes) {
    paint();
    // Selecting 4 beforehand makes each press a second press on the selected row.
    project_->Table.Selection = 4;
    pathwise::testing::answers(*app_).answer("Error Inserting", IDOK); // "Already in list"
    press(onText(2, 4), MK_LBUTTON | MK_CONTROL);
    press(onText(2, 4), MK_LBUTTON | MK_RBUTTON);
    press(onText(2, 4), MK_LBUTTON | MK_RBUTTON | MK_CONTROL);
    // Ctrl with the left button runs TopicGroups, and both buttons, with or without Ctrl, run
    // AddTopic; the second AddTopic finds the topic already in the results, so the list holds one
    // entry and the scripted error box is used up.
    EXPECT_EQ(window_->commands,
              (std::vector<int>{cmd::TopicGroups, cmd::AddTopic, cmd::AddTopic}));
    EXPECT_TRUE(window_->shown.empty());
    EXPECT_EQ(window_->State().Results.Count, 1);
    EXPECT_EQ(pathwise::testing::answers(*app_).pending(), 0u);
}

TEST_F(LevelDisplayTest, ASecondPressPicksTheTopicInTheCompanionModes) {
    start(StartModes{.GoToMode = true});
    paint();
    project_->Table.Selection = 2;
    // In GoToMode the second press hands over the topic's context instead of showing it; in
    // CrossRefMode it runs AddTopic.
    press(onText(2, 2));
    EXPECT_EQ(window_->handedOver, std::vector<std::string>{"topic2abc2"});
    // start opens a new window, so the commands checked below come from the CrossRefMode window
    // alone.
    start(StartModes{.CrossRefMode = true});
    paint();
    project_->Table.Selection = 2;
    press(onText(2, 2));
    EXPECT_EQ(window_->commands, std::vector<int>{cmd::AddTopic});
}

TEST_F(LevelDisplayTest, APressOnTheNodePictureOpensAndClosesTheNode) {
    setState(1, {}, 0);
    paint();
    press(onNode(1, 1)); // Getting started
    // A press on the node picture selects the row and toggles it without starting a drag, so topic
    // 1 opens its level-2 children 2 and 4.
    EXPECT_EQ(project_->Table.Selection, 1);
    EXPECT_EQ(opened(), (Topics{2, 4}));
    EXPECT_FALSE(window_->DragActive);
    paint();
    press(onNode(1, 1));
    // Closing zeroes the two slots instead of removing them.
    EXPECT_EQ(opened(), (Topics{0, 0}));
}

TEST_F(LevelDisplayTest, ANodePictureOpenByDepthCollapsesTheOutline) {
    paint();
    press(onNode(2, 2)); // Installing, level 2, at depth 3
    // Toggling a node that is open because of the depth runs Level2, collapsing the whole outline
    // to that node's level.
    EXPECT_EQ(project_->Table.DisplayDepth, 2);
    EXPECT_EQ(window_->commands, std::vector<int>{cmd::Level2});
}

TEST_F(LevelDisplayTest, RowsCountHiddenTopicsBeforeThem) {
    // At depth 1 the rows show topics 0, 1, 5 and 7, so row 3 maps to topic 7.
    setState(1, {}, 0);
    paint();
    press(onText(0, 3)); // the fourth row is Index
    EXPECT_EQ(project_->Table.Selection, 7);
}

TEST_F(LevelDisplayTest, APressBelowTheLastRowDoesNothing) {
    // At depth 1 only four rows are shown, so row 6 is empty: neither button nor the node picture
    // changes the selection, starts a drag or opens anything there.
    setState(1, {}, 1);
    paint();
    press(onText(0, 6));
    rightPress(onText(0, 6));
    press(onNode(0, 6));
    EXPECT_EQ(project_->Table.Selection, 1);
    EXPECT_FALSE(window_->DragActive);
    EXPECT_EQ(opened(), Topics{});
}

TEST_F(LevelDisplayTest, TheRightButtonSelectsThenShowsInTheSecondaryWindow) {
    paint();
    // A right press selects without starting a drag; a second right press on the same row shows
    // the topic in the secondary window.
    rightPress(onText(2, 6));
    EXPECT_EQ(project_->Table.Selection, 6);
    EXPECT_FALSE(window_->DragActive);
    rightPress(onText(2, 6));
    EXPECT_EQ(window_->shownSecondary, Topics{6});
    pathwise::testing::answers(*app_).answer("Error Inserting", IDOK); // "Already in list"
    // Ctrl with the right button, and both buttons together, run AddTopic; the second run finds
    // topic 6 already added and raises the scripted error box.
    rightPress(onText(2, 6), MK_RBUTTON | MK_CONTROL);
    rightPress(onText(2, 6), MK_RBUTTON | MK_LBUTTON);
    EXPECT_EQ(window_->commands, (std::vector<int>{cmd::AddTopic, cmd::AddTopic}));
    // On a node picture the right button only selects.
    rightPress(onNode(2, 2));
    EXPECT_EQ(project_->Table.Selection, 2);
    EXPECT_EQ(project_->Table.DisplayDepth, 3) << "the right button never toggles";
}

TEST_F(LevelDisplayTest, TheRightButtonDoesNothingMoreWhilePickingCrossReferences) {
    start(StartModes{.CrossRefMode = true});
    paint();
    // With topic 3 already selected, the right press is a second press, yet in CrossRefMode it
    // neither shows the topic nor runs a command.
    project_->Table.Selection = 3;
    rightPress(onText(3, 3));
    EXPECT_TRUE(window_->shownSecondary.empty());
    EXPECT_TRUE(window_->commands.empty());
}

TEST_F(LevelDisplayTest, DraggingMovesTheSelectionAcrossRows) {
    paint();
    // After a press, each drag selects the topic of the row under the pointer, as long as the left
    // button alone is down.
    press(onText(0, 0));
    drag(onText(1, 1));
    EXPECT_EQ(project_->Table.Selection, 1);
    drag(onText(2, 4));
    EXPECT_EQ(project_->Table.Selection, 4);
    drag(onText(2, 6), MK_LBUTTON | MK_SHIFT);
    EXPECT_EQ(project_->Table.Selection, 4) << "only the left button alone drags";
    drag(onText(0, 7));
    EXPECT_EQ(project_->Table.Selection, 7);
    window_->handle(WM_LBUTTONUP, 0, onText(1, 1));
    drag(onText(1, 1));
    EXPECT_EQ(project_->Table.Selection, 7) << "no drag after the release";
}

TEST_F(LevelDisplayTest, DraggingPastTheLastRowKeepsTheLastShownRow) {
    // Rows below the fourth hold nothing at depth 1, and a drag there keeps the last shown topic,
    // 7.
    setState(1, {}, 0);
    paint();
    press(onText(0, 0));
    drag(onText(0, 6)); // four rows shown, eight topics
    EXPECT_EQ(project_->Table.Selection, 7);
}

TEST_F(LevelDisplayTest, DraggingBeyondTheWindowScrollsAndSelects) {
    // A hundred topics, all shown at depth 1, more than fit in the window.
    std::vector<Row> rows{{0, "Top"}};
    for (int n = 1; n < 100; ++n)
        rows.push_back({1, "Row"});
    setTopics(rows, 1);
    paint();
    const int visible = window_->ClientRect.height() / kLineSpace;
    press(onText(1, 3));
    // Dragging two rows below the client area selects a topic past the visible rows and scrolls
    // the view down to it.
    drag(makeLong(50, window_->ClientRect.bottom + kLineSpace * 2));
    EXPECT_GT(project_->Table.Selection, visible);
    EXPECT_GT(window_->scroller()->y(), 0) << "scrolled down to the selection";
    const int first = window_->scroller()->y();
    drag(makeLong(50, -10)); // above the window
    // Each drag above the window scrolls up by exactly one row.
    EXPECT_EQ(window_->scroller()->y(), first - 1);
    drag(makeLong(50, -10));
    EXPECT_EQ(window_->scroller()->y(), first - 2);
}

TEST_F(LevelDisplayTest, AutomationMouseMessagesReachTheHandlers) {
    paint();
    // An AM_MOUSE message carries the mouse message and its keys packed into the first parameter
    // and the point in the second, and it reaches the same handler as a direct press.
    window_->handle(AM_MOUSE, makeLong(WM_LBUTTONDOWN, MK_LBUTTON), onText(1, 5));
    EXPECT_EQ(project_->Table.Selection, 5);
}

} // namespace
} // namespace pathwise::tracker
