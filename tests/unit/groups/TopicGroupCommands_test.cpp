// The topic group commands in a program of the test's own, beside a
// recording outline, on a real project file: Save Group with its dialog and
// question, Open through "TopicGroupDlg", Delete Group, the preselection of
// matching groups and the 200-item cut.

#include "GroupProjectTest.h"
#include "HeadlessRecords.h"
#include "TextFiles.h"
#include "TrackerCommands.h"
#include "search/TResultsWindow.h"
#include "window/Dialog.h"
#include "window/ListBox.h"
#include "window/MessageBox.h"

#include <gtest/gtest.h>

namespace pathwise::tracker {
namespace {

using namespace window;
using pathwise::testing::answers;
using pathwise::testing::contains;
using pathwise::testing::readTextFile;
using pathwise::testing::writeTextFile;

constexpr const char* kSaveCaption = "Save Topic Group";
constexpr const char* kGroupsCaption = "Topic Groupings";

class TopicGroupCommandsTest : public GroupProjectTest {
protected:
    void SetUp() override { openProject(260); }

    void writeGroups(const std::vector<std::string>& lines) {
        std::string text = "[OPTIONS]\nTITLE=Guide\n[LODESTAR]\n";
        for (const auto& line : lines)
            text += line + "\n";
        writeTextFile(file(), text);
    }
    std::string groupsFile() { return readTextFile(file()); }

    ResultList& list() { return window_->State().Results; }
    // A results window listing `topics` as they are (a repeated one too).
    TResultsWindow& openResults(const std::vector<TopicNumber>& topics,
                                const std::string& caption = "Search Results") {
        list().Clear();
        for (const TopicNumber t : topics)
            list().Entries[static_cast<std::size_t>(list().Count++)].Topic = t;
        TResultsWindow* results = window_->OpenResultsWindow(caption);
        EXPECT_NE(results, nullptr);
        return *results;
    }
    TResultsWindow* results() { return window_->Results(); }
    void resultsCommand(int id) { results()->handle(commandMessage(results()->hwnd(), id)); }
    Listed entries() { return entriesOf(list()); }
    static ListBox& listBox(Dialog& box, int id) { return *box.control<ListBox>(id); }
    static void click(Dialog& box, int id) {
        box.handle(commandMessage(box.hwnd(), id, BN_CLICKED, box.itemHandle(id)));
    }
    // Saves the open results under `name` through "GroupNameDlg".
    void saveAs(const std::string& name) {
        answers(*app_).answer(kSaveCaption, IDOK,
                              [name](Dialog& box) { box.setItemText(101, name); });
        resultsCommand(cmd::SaveGroup);
    }
    // Opens the group listed at `position` with "Show Selected Group".
    void showGroup(int position) {
        answers(*app_).answer(kGroupsCaption, IDOK, [position](Dialog& box) {
            (void)listBox(box, 101).setSelected(-1, false);
            (void)listBox(box, 101).setSelected(position, true);
        });
        command(cmd::TopicGroups);
        app_->yield(); // the sort order, posted
    }
    int beeps() { return static_cast<HeadlessHost&>(app_->host()).beeps(); }
};

TEST_F(TopicGroupCommandsTest, TopicsSavedAsAGroupReopenWithTheirCounts) {
    writeGroups({});
    openResults({4, 9, 4});
    saveAs("X");
    EXPECT_TRUE(contains(groupsFile(), "TopicGroup1=X::->4,9,4\n")) << groupsFile();
    EXPECT_TRUE(contains(groupsFile(), "NumGroups=1\n")) << groupsFile();
    EXPECT_EQ(results()->title(), "Group:X");

    results()->handle(WM_CLOSE);
    ASSERT_EQ(results(), nullptr);
    showGroup(0);
    ASSERT_NE(results(), nullptr);
    EXPECT_EQ(results()->title(), "Group:X");
    EXPECT_EQ(entries(), (Listed{{4, 2}, {9, 1}}));
    EXPECT_FALSE(window_->State().Search.SearchDialogOpen);
}

TEST_F(TopicGroupCommandsTest, ANameWithBracketsEqualsAndSemicolonsReadsBackAsTyped) {
    writeGroups({});
    const std::string before = groupsFile();
    openResults({3});
    saveAs("[Rye] = 2; #dark");
    EXPECT_EQ(groupsFile().substr(0, before.size()), before) << "the lines before stay";
    results()->handle(WM_CLOSE);
    window_->LoadGroups();
    ASSERT_EQ(window_->State().Groups.Count(), 1);
    EXPECT_EQ(window_->State().Groups.At(0).Name, "[Rye] = 2; #dark");
    showGroup(0);
    EXPECT_EQ(results()->title(), "Group:[Rye] = 2; #dark");
    EXPECT_EQ(entries(), (Listed{{3, 1}}));
}

TEST_F(TopicGroupCommandsTest, SavingAnExistingNameAsksAndYesMakesASecondGroup) {
    writeGroups({"NumGroups=1", "TopicGroup1=X::->1"});
    openResults({2}, "Group:X");
    std::string question;
    answers(*app_).answer(kSaveCaption, IDOK, [&](Dialog& box) {
        question = box.itemText(101); // the caption's name is proposed
    });
    answers(*app_).answer("Group already exists", IDYES);
    resultsCommand(cmd::SaveGroup);
    EXPECT_EQ(question, "X");
    EXPECT_TRUE(contains(groupsFile(), "NumGroups=2\nTopicGroup1=X::->1\nTopicGroup2=X::->2\n"));
}

TEST_F(TopicGroupCommandsTest, NoReplacesTheCurrentGroupEvenUnderAnotherName) {
    writeGroups({"NumGroups=2", "TopicGroup1=beta::->2", "TopicGroup2=alpha::->1"});
    showGroup(0); // alpha, stored under key 2
    ASSERT_EQ(results()->title(), "Group:alpha");
    list().Entries[0].Topic = 7;
    answers(*app_).answer(kSaveCaption, IDOK, [](Dialog& box) { box.setItemText(101, "beta"); });
    answers(*app_).answer("Group already exists", IDNO);
    resultsCommand(cmd::SaveGroup);
    EXPECT_TRUE(contains(groupsFile(), "TopicGroup1=beta::->2\nTopicGroup2=beta::->7\n"))
        << groupsFile();
    EXPECT_EQ(results()->title(), "Group:beta");
}

TEST_F(TopicGroupCommandsTest, DeleteGroupByTheCaptionAsksNothing) {
    writeGroups({"NumGroups=2", "TopicGroup1=Bread rolls::->1", "TopicGroup2=Bread::->2"});
    openResults({1}, "Group:Bread rolls");
    ASSERT_EQ(window_->State().CurrentGroup, -1);
    const std::size_t shown = answers(*app_).shown().size();
    resultsCommand(cmd::DeleteGroup);
    EXPECT_EQ(answers(*app_).shown().size(), shown) << "no question";
    EXPECT_EQ(results(), nullptr);
    EXPECT_TRUE(contains(groupsFile(), "NumGroups=1\nTopicGroup1=Bread::->2\n")) << groupsFile();
}

TEST_F(TopicGroupCommandsTest, DeleteGroupOfTheGroupShownAsksFirst) {
    writeGroups({"NumGroups=2", "TopicGroup1=a::->1", "TopicGroup2=b::->2"});
    openResults({});
    showGroup(1); // into the open window: b is the current group
    answers(*app_).answer("Confirm", IDNO);
    resultsCommand(cmd::DeleteGroup);
    EXPECT_NE(results(), nullptr);
    answers(*app_).answer("Confirm", IDYES);
    resultsCommand(cmd::DeleteGroup);
    EXPECT_EQ(results(), nullptr);
    EXPECT_TRUE(contains(groupsFile(), "NumGroups=1\nTopicGroup1=a::->1\n")) << groupsFile();
}

TEST_F(TopicGroupCommandsTest, ATopicInTwoGroupsPreselectsBoth) {
    writeGroups(
        {"NumGroups=3", "TopicGroup1=a::->1,3", "TopicGroup2=b::->2", "TopicGroup3=c::->3"});
    project_->Table.Selection = 3;
    std::string text;
    std::vector<int> selected;
    answers(*app_).answer(kGroupsCaption, IDCANCEL, [&](Dialog& box) {
        text = box.itemText(104);
        selected = listBox(box, 101).selectedItems();
    });
    command(cmd::TopicGroups);
    EXPECT_EQ(text, "The current help topic matches 2 of the groups.");
    EXPECT_EQ(selected, (std::vector<int>{0, 2}));
    EXPECT_FALSE(window_->State().Search.SearchDialogOpen);
}

TEST_F(TopicGroupCommandsTest, AGroupOf250TopicsShowsTheFirst200WithAWarning) {
    std::string topics;
    for (int t = 0; t < 250; ++t)
        topics += (t == 0 ? "" : ",") + std::to_string(t);
    writeGroups({"NumGroups=1", "TopicGroup1=big::->" + topics});
    answers(*app_).answer("Warning: Too many topics", IDOK);
    showGroup(0);
    EXPECT_EQ(answers(*app_).pending(), 0U);
    EXPECT_EQ(list().Count, 200);
    EXPECT_EQ(list().Entries[199].Topic, 199);
}

TEST_F(TopicGroupCommandsTest, ANameThatWouldNotReadBackIsRefusedWithAReason) {
    writeGroups({});
    openResults({5});
    std::string told;
    answers(*app_).answer(kSaveCaption, IDOK, [&](Dialog& box) {
        box.setItemText(101, "a-b");
        click(box, IDOK);
        box.setItemText(101, "ab");
    });
    answers(*app_).answer(kSaveCaption, IDOK,
                          [&](Dialog& box) { told = box.dialogTemplate().findControl(-1)->text; });
    resultsCommand(cmd::SaveGroup);
    EXPECT_EQ(told, "A group name cannot contain ':', '-' or '>'.");
    EXPECT_TRUE(contains(groupsFile(), "TopicGroup1=ab::->5\n")) << groupsFile();
}

TEST_F(TopicGroupCommandsTest, AnEmptyListOrAThirtyFirstGroupIsRefusedAndNothingWritten) {
    // An empty list: told at once, no dialog.
    writeGroups({});
    const std::string empty = groupsFile();
    openResults({});
    std::string told;
    answers(*app_).answer(kSaveCaption, IDOK,
                          [&](Dialog& box) { told = box.dialogTemplate().findControl(-1)->text; });
    resultsCommand(cmd::SaveGroup);
    EXPECT_EQ(told, "There are no topics in the list to save as a group.");
    EXPECT_EQ(groupsFile(), empty);

    // Thirty groups kept: a new one is refused after its name is given.
    std::vector<std::string> thirty{"NumGroups=30"};
    for (int n = 1; n <= 30; ++n)
        thirty.push_back("TopicGroup" + std::to_string(n) + "=G" + std::to_string(n) + "::->1");
    results()->handle(WM_CLOSE);
    writeGroups(thirty);
    const std::string full = groupsFile();
    openResults({7});
    told.clear();
    answers(*app_).answer(kSaveCaption, IDOK, [](Dialog& box) { box.setItemText(101, "New"); });
    answers(*app_).answer(kSaveCaption, IDOK,
                          [&](Dialog& box) { told = box.dialogTemplate().findControl(-1)->text; });
    resultsCommand(cmd::SaveGroup);
    EXPECT_EQ(told, "Cannot keep more than 30 topic groups.");
    EXPECT_EQ(groupsFile(), full);
    EXPECT_EQ(results()->title(), "Search Results");
}

TEST_F(TopicGroupCommandsTest, AFileThatCannotBeWrittenIsReported) {
    std::filesystem::create_directory(file()); // not a file: every write fails
    openResults({5});
    std::string told;
    answers(*app_).answer(kSaveCaption, IDOK, [](Dialog& box) { box.setItemText(101, "X"); });
    answers(*app_).answer("Error", IDOK,
                          [&](Dialog& box) { told = box.dialogTemplate().findControl(-1)->text; });
    resultsCommand(cmd::SaveGroup);
    EXPECT_EQ(told, "Unable to write TopicGroup to file");
    EXPECT_EQ(results()->title(), "Search Results");
}

TEST_F(TopicGroupCommandsTest, TheDialogOpenAlreadyOnlyBeeps) {
    window_->State().Search.SearchDialogOpen = true;
    const int before = beeps();
    command(cmd::TopicGroups);
    EXPECT_EQ(beeps(), before + 1);
    EXPECT_TRUE(answers(*app_).shown().empty());
}

TEST_F(TopicGroupCommandsTest, DefineNewGroupAsksBeforeClearingTheOpenList) {
    writeGroups({"NumGroups=1", "TopicGroup1=a::->1,2"});
    showGroup(0);
    answers(*app_).answer(kGroupsCaption, 102);
    answers(*app_).answer("Confirm New Group", IDYES);
    command(cmd::TopicGroups);
    EXPECT_EQ(results()->title(), "Search Group");
    EXPECT_EQ(list().Count, 0);
    EXPECT_EQ(window_->State().CurrentGroup, -1);
}

// After another group is deleted, Save still proposes the group the window
// shows, and No replaces that one, not another group of the same name.
TEST_F(TopicGroupCommandsTest, TheCurrentGroupFollowsItsGroupAcrossOtherChanges) {
    writeGroups({"NumGroups=3", "TopicGroup1=a::->1", "TopicGroup2=z::->3", "TopicGroup3=z::->4"});
    openResults({});
    showGroup(2); // the second z, into the open window
    ASSERT_EQ(entries(), (Listed{{4, 1}}));
    answers(*app_).answer(kGroupsCaption, IDCANCEL, [](Dialog& box) {
        (void)listBox(box, 101).setSelected(-1, false);
        (void)listBox(box, 101).setSelected(0, true);
        click(box, 103);
    });
    answers(*app_).answer("Confirm", IDYES);
    command(cmd::TopicGroups); // deletes a: both z move up
    list().Entries[0].Topic = 9;
    std::string proposed;
    answers(*app_).answer(kSaveCaption, IDOK, [&](Dialog& box) { proposed = box.itemText(101); });
    answers(*app_).answer("Group already exists", IDNO);
    resultsCommand(cmd::SaveGroup);
    EXPECT_EQ(proposed, "z");
    EXPECT_TRUE(contains(groupsFile(), "NumGroups=2\nTopicGroup1=z::->3\nTopicGroup2=z::->9\n"))
        << groupsFile();
}

} // namespace
} // namespace pathwise::tracker
