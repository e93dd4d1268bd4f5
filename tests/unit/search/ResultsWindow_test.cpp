// The results window in a program of the test's own, beside a recording
// outline: creation and menus, painting, the keys, delete and comments,
// printing, Add Topic, the close check in the three modes and the hand-over.

#include "HeadlessRecords.h"
#include "RecordingOutline.h"
#include "TextFiles.h"
#include "TrackerCommands.h"
#include "profile/PrivateProfile.h"
#include "profile/WinIni.h"
#include "search/TResultsWindow.h"
#include "window/Dialog.h"
#include "window/ListBoxWindow.h"
#include "window/MessageBox.h"

#include <gtest/gtest.h>

namespace pathwise::tracker {
namespace {

using namespace window;
using pathwise::testing::answers;
using pathwise::testing::lastPaintOf;

//  0 Overview 0 | 1 Getting started 1 | 2 Installing 2 | 3 Disk space 3
//  4 First steps 2 | 5 Reference 1 | 6 Commands 2 | 7 Index 0
struct Row {
    int level;
    const char* title;
};
// Levels reach 3, and each topic's context string is "ctx" followed by its index, such as "ctx2".
const Row kRows[] = {
    {0, "Overview"},    {1, "Getting started"}, {2, "Installing"}, {3, "Disk space"},
    {2, "First steps"}, {1, "Reference"},       {2, "Commands"},   {0, "Index"}};

class ResultsWindowTest : public RecordingOutlineTest {
protected:
    // Tests that need other modes call start() again with them.
    void SetUp() override { start(StartModes{}); }

    // DisplayDepth 3 shows every level. The key test relies on it, expecting CollapseLevel to
    // bring it to 2.
    void start(StartModes modes) {
        openWindow(modes);
        ASSERT_TRUE(window_);
        project_->Files.SetHelpFileName((settings_ / "GUIDE.HLP").string());
        project_->Files.SettingsFile = (settings_ / "GUIDE.HPJ").string();
        project_->Files.HelpBaseName = "GUIDE";
        project_->Display.UseColours = 0;
        TopicTable& table = project_->Table;
        table.TopicCount = 0;
        for (const Row& row : kRows) {
            const auto t = table.TopicCount++;
            table.Topics[static_cast<std::size_t>(t)] = TopicRecord{
                static_cast<std::int16_t>(row.level), row.title, "ctx" + std::to_string(t)};
        }
        table.NumLevels = table.DisplayDepth = 3;
    }

    ResultList& list() { return window_->State().Results; }

    // The list of `topics` in a freshly opened results window.
    TResultsWindow& open(std::vector<TopicNumber> topics) {
        list().Clear();
        for (TopicNumber t : topics)
            (void)list().Add(project_->Table, t);
        TResultsWindow* results = window_->OpenResultsWindow("Results");
        EXPECT_NE(results, nullptr);
        paint();
        return *results;
    }

    TResultsWindow& results() { return *window_->Results(); }
    // Delivers the command straight to the results window's handler, not through the outline.
    void resultsCommand(int id) { results().handle(commandMessage(results().hwnd(), id)); }
    void paint() {
        results().invalidate();
        app_->yield();
    }
    // The texts the results window drew, top to bottom.
    std::vector<std::string> rows() {
        paint();
        std::vector<std::string> texts;
        for (const auto& line : lastPaintOf(results())) {
            const auto first = line.find('"');
            texts.push_back(line.substr(first + 1, line.rfind('"') - first - 1));
        }
        return texts;
    }
    std::string settingsFile() { return project_->Files.SettingsFile; }
};

// ---- creation ----------------------------------------------------------------------

TEST_F(ResultsWindowTest, OpensAboveTheOutlineWithTheStoredHeightAndKeepsItOnClose) {
    TResultsWindow& first = open({1, 2});
    const Rect outline = window_->windowRect();
    // With no stored height, the window is 190 pixels tall and sits on top of the outline, sharing
    // its left and right.
    EXPECT_EQ(first.windowRect(),
              (Rect{outline.left, outline.top - 190, outline.right, outline.top}));
    EXPECT_EQ(first.className(), "TrackerChild");
    EXPECT_EQ(first.owner(), window_->hwnd());
    EXPECT_EQ(window_->ResultsWindow, first.hwnd());
    first.move(Rect{outline.left, outline.top - 240, outline.right, outline.top});
    // Quitting clears the list and the handle, and stores the moved height of 240, which the next
    // window then opens with.
    resultsCommand(cmd::Quit);
    EXPECT_EQ(window_->ResultsWindow, 0);
    EXPECT_EQ(list().Count, 0);
    EXPECT_EQ(profile::getPrivateProfileInt("LODESTAR", "SearchWndHeight", 0, settingsFile()), 240);
    EXPECT_EQ(open({1}).windowRect().height(), 240);
}

struct MenuCase {
    const char* name;
    StartModes modes;
    int width;
    const char* lastItem;
};

class ResultsMenuTest : public ResultsWindowTest, public ::testing::WithParamInterface<MenuCase> {};

// The menu is chosen by the mode and the outline's width.
TEST_P(ResultsMenuTest, TheMenuFollowsModeAndWidth) {
    // Starts again with the case's modes. At width 320 the short menu ending "&?" is used; at 321
    // and over it ends "&Help".
    start(GetParam().modes);
    const Rect r = window_->windowRect();
    window_->move(Rect{r.left, r.top, r.left + GetParam().width, r.bottom});
    // In cross-reference mode, closing the window asks a question, so a No is prepared for when it
    // is closed later.
    if (GetParam().modes.CrossRefMode)
        answers(*app_).answer("Closing Search Window", IDNO);
    TResultsWindow& results = open({1});
    const auto& items = results.menu()->items();
    EXPECT_EQ(items.back().text, GetParam().lastItem);
    EXPECT_EQ(results.topMost(), GetParam().modes.CrossRefMode);
}

INSTANTIATE_TEST_SUITE_P(
    Menus, ResultsMenuTest,
    ::testing::Values(MenuCase{"Narrow", {}, 320, "&?"}, MenuCase{"Wide", {}, 321, "&Help"},
                      MenuCase{"CrossReference", {.CrossRefMode = true}, 321, "&Help"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- painting ----------------------------------------------------------------------

TEST_F(ResultsWindowTest, RowsShowTitlesOrContextInfoAndCommentsOnlyInCrossReferenceMode) {
    open({2, 5});
    // Set after opening, so they show only in the rows painted next. In normal mode the comment is
    // not drawn.
    list().Entries[0].Comment = "see also";
    list().Entries[0].Occurrences = 3;
    EXPECT_EQ(rows(), (std::vector<std::string>{"Installing", "Reference"}));
    resultsCommand(cmd::ShowContext);
    // Context mode draws the context string, the occurrences in parentheses, three spaces and then
    // the title.
    EXPECT_EQ(rows(), (std::vector<std::string>{"ctx2(3):   Installing", "ctx5(1):   Reference"}));
    const auto line = lastPaintOf(results()).front();
    EXPECT_TRUE(pathwise::testing::contains(line, "text 20 0 ")) << line; // level 2 x 10 points
}

TEST_F(ResultsWindowTest, ACommentFollowsItsRowInRedInCrossReferenceMode) {
    start(StartModes{.CrossRefMode = true});
    open({2});
    list().Entries[0].Comment = "see also";
    // The comma operator repaints first and then takes that paint's lines.
    const auto lines = (paint(), lastPaintOf(results()));
    ASSERT_EQ(lines.size(), 2u);
    // "Installing" is 10 characters: the comment starts 80 pixels further.
    EXPECT_EQ(lines[1],
              "text 100 0 \"see also\" fg=ff0000 bg=" + lines[0].substr(lines[0].rfind("bg=") + 3));
    answers(*app_).answer("Closing Search Window", IDNO);
}

// ---- keys ----------------------------------------------------------------------------

TEST_F(ResultsWindowTest, KeysMoveTheSelectionKeepItVisibleAndTheOutlineFollows) {
    // A stored height of 100 is read when the window opens.
    profile::writePrivateProfileString("LODESTAR", "SearchWndHeight", "100", settingsFile());
    open({0, 1, 2, 3, 4, 5, 6, 7}); // 40 pixels of rows: 2 rows, a page of 1
    // Up on the first entry stays at 0.
    resultsCommand(cmd::Up);
    EXPECT_EQ(list().SelectedResult, 0);
    resultsCommand(cmd::Down);
    resultsCommand(cmd::Down);
    EXPECT_EQ(list().SelectedResult, 2);
    // Two rows fit, so selecting entry 2 scrolls by one, and the outline's selection follows to
    // topic 2.
    EXPECT_EQ(results().scroller()->y(), 1);
    EXPECT_EQ(project_->Table.Selection, 2);
    resultsCommand(cmd::PageDown);
    EXPECT_EQ(list().SelectedResult, 3);
    resultsCommand(cmd::LastTopic);
    EXPECT_EQ(list().SelectedResult, 7);
    // Scrolled to 6 so that the last two entries, 6 and 7, are visible.
    EXPECT_EQ(results().scroller()->y(), 6);
    resultsCommand(cmd::Down); // the last entry: nothing, no scroll
    EXPECT_EQ(list().SelectedResult, 7);
    resultsCommand(cmd::FirstTopic);
    EXPECT_EQ(results().scroller()->y(), 0);
    EXPECT_EQ(project_->Table.Selection, 0);
}

TEST_F(ResultsWindowTest, EnterShowsTheTopicAndTabGoesToTheOutline) {
    open({6});
    resultsCommand(cmd::ActivateSelection);
    EXPECT_EQ(window_->shown, Topics{6});
    resultsCommand(cmd::SwitchWindow);
    // Lets the focus change be processed before it is checked.
    app_->yield();
    EXPECT_EQ(app_->desktop().focus(), window_->hwnd());
}

TEST_F(ResultsWindowTest, AKeyTheWindowHasNoEntryForGoesOnToTheOutline) {
    open({6});
    // The results window does not handle CollapseLevel, so the outline does, taking its depth from
    // 3 to 2.
    resultsCommand(cmd::CollapseLevel);
    EXPECT_EQ(project_->Table.DisplayDepth, 2);
}

// ---- the mouse -----------------------------------------------------------------------

TEST_F(ResultsWindowTest, PressesSelectFollowActDeleteAndOpenTheGroups) {
    open({1, 4, 6, 7});
    // x = 30 and y = row * 15 + 3 give a point inside the given row.
    const auto press = [&](MessageId button, int row, unsigned keys) {
        results().handle(button, keys, makeLong(30, row * 15 + 3));
    };
    press(WM_LBUTTONDOWN, 1, MK_LBUTTON); // another row: select, the outline follows
    EXPECT_EQ(list().SelectedResult, 1);
    EXPECT_EQ(project_->Table.Selection, 4);
    EXPECT_TRUE(window_->shown.empty());
    press(WM_LBUTTONDOWN, 1, MK_LBUTTON); // the selected row: the viewer shows it
    EXPECT_EQ(window_->shown, Topics{4});
    // Entry 1 (topic 4) is deleted, leaving topics 1, 6 and 7, so row 2 below is topic 7.
    press(WM_LBUTTONDOWN, 1, MK_LBUTTON | MK_RBUTTON); // with the right button: deleted
    EXPECT_EQ(list().Count, 3);
    press(WM_RBUTTONDOWN, 2, MK_RBUTTON); // the right button selects too
    EXPECT_EQ(project_->Table.Selection, 7);
    press(WM_RBUTTONDOWN, 2, MK_RBUTTON | MK_CONTROL); // with Ctrl: deleted
    EXPECT_EQ(list().Count, 2);
    press(WM_LBUTTONDOWN, 0, MK_LBUTTON);
    // A Ctrl-click on the row already selected sends TopicGroups, which arrives after the yield.
    press(WM_LBUTTONDOWN, 0, MK_LBUTTON | MK_CONTROL); // the topic groups
    app_->yield();
    EXPECT_EQ(window_->commands.back(), cmd::TopicGroups);
    press(WM_LBUTTONDOWN, 5, MK_LBUTTON); // below the last row: nothing
    EXPECT_EQ(list().SelectedResult, 0);
    EXPECT_EQ(window_->shown, Topics{4});
}

// ---- delete and comments -----------------------------------------------------------

TEST_F(ResultsWindowTest, DeleteAndSortKeepEachCommentWithItsTopic) {
    open({5, 2, 7});
    // Comments go on topics 5 and 7. Entry 1, topic 2, is then deleted, and the sort has to carry
    // each comment along.
    list().Entries[0].Comment = "five";
    list().Entries[2].Comment = "seven";
    list().SelectedResult = 1;
    resultsCommand(cmd::DeleteEntry);
    resultsCommand(cmd::SortByTopic);
    ASSERT_EQ(list().Count, 2);
    EXPECT_EQ(list().Entries[0].Topic, 5);
    EXPECT_EQ(list().Entries[0].Comment, "five");
    EXPECT_EQ(list().Entries[1].Comment, "seven");
    // The chosen order is stored in the profile as "1", and the menu check moves to it.
    EXPECT_EQ(profile::getProfileString("LODESTAR", "SearchSortOrder", "", 8), "1");
    EXPECT_EQ(results().checkMark(cmd::SortByTopic), true);
    EXPECT_EQ(results().checkMark(cmd::SortAlphabetic), false);
}

TEST_F(ResultsWindowTest, DeleteOnAnEmptyListBeeps) {
    // An empty list has nothing to delete, so the command beeps.
    open({});
    const int before = static_cast<HeadlessHost&>(app_->host()).beeps();
    resultsCommand(cmd::DeleteEntry);
    EXPECT_EQ(static_cast<HeadlessHost&>(app_->host()).beeps(), before + 1);
}

TEST_F(ResultsWindowTest, ACommentKeepsItsFirstTwentyNineCharacters) {
    open({3});
    answers(*app_).answer("Comment Text", IDOK, [](Dialog& box) {
        box.setItemText(101, "a comment that runs on past twenty-nine characters");
    });
    resultsCommand(cmd::EditComment);
    // The cut keeps exactly 29 characters, ending at the "t" of "twenty".
    EXPECT_EQ(list().Entries[0].Comment, "a comment that runs on past t");
    answers(*app_).answer("Comment Text", IDCANCEL,
                          [](Dialog& box) { box.setItemText(101, "dropped"); });
    resultsCommand(cmd::EditComment);
    EXPECT_EQ(list().Entries[0].Comment, "a comment that runs on past t");
}

// ---- printing ----------------------------------------------------------------------

TEST_F(ResultsWindowTest, PrintingStopsWhenTheUserCancelsAfterTheFirst) {
    open({1, 4, 6});
    // With three entries the user is asked between topics. Cancelling after the first stops with
    // only topic 1 shown and one Print() sent.
    answers(*app_).answer("Queue Print Topic", IDCANCEL);
    resultsCommand(cmd::PrintResults);
    EXPECT_EQ(window_->shown, Topics{1});
    EXPECT_EQ(window_->macros, std::vector<std::string>{"Print()"});
    open({4});
    resultsCommand(cmd::PrintResults); // one entry: no question
    EXPECT_EQ(window_->shown, (Topics{1, 4}));
}

// ---- Add Topic -----------------------------------------------------------------------

TEST_F(ResultsWindowTest, AddTopicOpensSearchGroupAndRefusesTwiceOrPastTwoHundred) {
    project_->Table.Selection = 4;
    // With no results window open, Add Topic opens one titled "Search Group" holding the selected
    // topic 4 once.
    command(cmd::AddTopic);
    ASSERT_NE(window_->Results(), nullptr);
    EXPECT_EQ(results().title(), "Search Group");
    EXPECT_EQ(rows(), std::vector<std::string>{"First steps"});
    EXPECT_EQ(list().Entries[0].Occurrences, 1);

    std::vector<std::string> texts;
    // Keeps the message text, the control with id -1, of each error box shown.
    const auto keep = [&](Dialog& box) {
        texts.push_back(box.dialogTemplate().findControl(-1)->text);
    };
    answers(*app_).answer("Error Inserting", IDOK, keep);
    command(cmd::AddTopic);
    // Forced full with a topic not yet listed, so the second refusal comes from the limit, not
    // from a duplicate.
    list().Count = ResultList::Capacity;
    project_->Table.Selection = 6;
    answers(*app_).answer("Error Inserting", IDOK, keep);
    command(cmd::AddTopic);
    EXPECT_EQ(texts, (std::vector<std::string>{"Already in list", "Cannot add more topics!"}));
}

// ---- the close check -----------------------------------------------------------------

TEST_F(ResultsWindowTest, ClosingInTheNormalAndGoToModesAsksNothing) {
    for (const StartModes modes : {StartModes{}, StartModes{.GoToMode = true}}) {
        // start() is called again for each mode so that each pass has a fresh window.
        start(modes);
        open({1});
        results().handle(WM_CLOSE);
        EXPECT_EQ(window_->ResultsWindow, 0);
        EXPECT_TRUE(answers(*app_).shown().empty());
        EXPECT_TRUE(window_->handedOverLists.empty());
    }
}

TEST_F(ResultsWindowTest, GoToModePicksTheEntry) {
    start(StartModes{.GoToMode = true});
    open({5});
    resultsCommand(cmd::ActivateSelection);
    // In GoTo mode, activating hands the context string over instead of showing the topic.
    EXPECT_EQ(window_->handedOver, std::vector<std::string>{"ctx5"});
}

class CrossReferenceCloseTest : public ResultsWindowTest {
protected:
    void SetUp() override { start(StartModes{.CrossRefMode = true}); }

    // The lines of the list box handed to the library.
    std::vector<std::string> handedLines() {
        // The placeholder lines make a failed comparison say what went wrong.
        if (window_->handedOverLists.empty())
            return {"(nothing handed over)"};
        Window* box = app_->find(window_->handedOverLists.back());
        if (box == nullptr)
            return {"(no list box)"};
        auto& listBox = static_cast<ListBoxWindow&>(*box);
        std::vector<std::string> lines;
        for (int i = 0; i < listBox.list().count(); ++i)
            lines.push_back(listBox.list().itemText(i).value_or("?"));
        return lines;
    }
};

TEST_F(CrossReferenceCloseTest, AcceptHandsTheLinesOver) {
    open({2, 7});
    // Signal 1 is sent when the window is created, and 2 when it is accepted with Quit.
    EXPECT_EQ(window_->signals, std::vector<int>{1}) << "the window's creation";
    list().Entries[0].Comment = "note";
    resultsCommand(cmd::Quit);
    // Each line is the context, a tab, the title, a tab and the comment. An empty comment leaves a
    // trailing tab.
    EXPECT_EQ(handedLines(), (std::vector<std::string>{"ctx2\tInstalling\tnote", "ctx7\tIndex\t"}));
    EXPECT_EQ(window_->signals, (std::vector<int>{1, 2}));
    EXPECT_EQ(window_->ResultsWindow, 0);
}

TEST_F(CrossReferenceCloseTest, AfterAnotherFileWasOpenedTheLinesNameIt) {
    window_->State().FileReopened = true;
    open({2});
    resultsCommand(cmd::Quit);
    // Once another file has been opened, "@" and the help file's name follow the context.
    EXPECT_EQ(handedLines(), std::vector<std::string>{"ctx2@GUIDE.HLP\tInstalling\t"});
}

TEST_F(CrossReferenceCloseTest, ClosingWithoutAcceptAsksYesHandsOverNoSkips) {
    open({2});
    answers(*app_).answer("Closing Search Window", IDYES);
    results().handle(WM_CLOSE);
    EXPECT_EQ(handedLines(), std::vector<std::string>{"ctx2\tInstalling\t"});

    // Cleared so the checks below see only the second close.
    window_->handedOverLists.clear();
    window_->signals.clear();
    open({3});
    answers(*app_).answer("Closing Search Window", IDNO);
    results().handle(WM_CLOSE);
    EXPECT_TRUE(window_->handedOverLists.empty());
    EXPECT_EQ(window_->signals, (std::vector<int>{1, 4})) << "created, then a skip";
}

TEST_F(CrossReferenceCloseTest, AcceptingAnEmptyListHandsOverNoLines) {
    open({});
    resultsCommand(cmd::Quit);
    // Something is still handed over, a list box with no lines, and not the placeholder.
    EXPECT_EQ(handedLines(), std::vector<std::string>{});
}

} // namespace
} // namespace pathwise::tracker
