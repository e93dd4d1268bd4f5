// Help macros, the print range and the history list in a program of the
// test's own beside a recording outline: "HelpCommandDlg" and the start-up
// macro, "PrintSelectDlg" with its live corrections, the range's bounds and
// counts, and the history texts matched against the titles.

#include "HeadlessRecords.h"
#include "RecordingOutline.h"
#include "TextFiles.h"
#include "TrackerCommands.h"
#include "profile/PrivateProfile.h"
#include "search/HistoryList.h"
#include "search/PrintRange.h"
#include "search/TResultsWindow.h"
#include "window/Dialog.h"
#include "window/Edit.h"
#include "window/MessageBox.h"

#include <gtest/gtest.h>

namespace pathwise::tracker {
namespace {

using namespace window;
using pathwise::testing::answers;

// The captions by which answers() picks out the two dialogs, so a scripted answer is applied only
// to the dialog shown under that caption.
constexpr const char* kMacroCaption = "Windows Help Control";
constexpr const char* kPrintCaption = "Select Print Topics";

//  1 Overview 0 | 2 Kneading 1 | 3 Dough 2 | 4 Rye dough 2 | 5 Proving 1
//  6 Baking 1 | 7 Ovens 2 | 8 Ovens, gas 2
struct Row {
    int level;
    const char* title;
};
// Topic i in the table is kRows[i] and is numbered i + 1 in the print dialog's fields. For
// example, typing "5" as the start lists topic 4.
const Row kRows[] = {{0, "Overview"}, {1, "Kneading"}, {2, "Dough"}, {2, "Rye dough"},
                     {1, "Proving"},  {1, "Baking"},   {2, "Ovens"}, {2, "Ovens, gas"}};

class PrintAndHistoryTest : public RecordingOutlineTest {
protected:
    // Each test starts from exactly the eight rows of kRows because TopicCount is reset to 0
    // before filling, whatever openWindow left in the table. The help and settings files are
    // placed in the test's own settings folder, so the profile checks read and write only there.
    void SetUp() override {
        openWindow(StartModes{});
        ASSERT_TRUE(window_);
        project_->Files.SetHelpFileName((settings_ / "GUIDE.HLP").string());
        project_->Files.SettingsFile = (settings_ / "GUIDE.HPJ").string();
        TopicTable& table = project_->Table;
        table.TopicCount = 0;
        for (const Row& row : kRows) {
            // The post-increment gives t the index before counting, so row i is stored as topic i.
            const auto t = table.TopicCount++;
            table.Topics[static_cast<std::size_t>(t)] =
                TopicRecord{static_cast<std::int16_t>(row.level), row.title, "ctx"};
        }
    }

    ResultList& list() { return window_->State().Results; }
    Listed entries() { return entriesOf(list()); }
    // Sends the dialog the BN_CLICKED command a real button press would send, so the dialog's own
    // handler runs. For a check box this flips its state.
    static void click(Dialog& box, int id) {
        box.handle(commandMessage(box.hwnd(), id, BN_CLICKED, box.itemHandle(id)));
    }
    // Types into an edit field as the user would: all of it replaced.
    static void type(Dialog& box, int id, const std::string& text) {
        // Both branches go through the user-edit paths, so the dialog's live corrections run as
        // they would for a person typing. Text typed over a full selection replaces it all, and an
        // empty text cannot be typed, so a backspace deletes the selection instead.
        Edit* edit = box.control<Edit>(id);
        edit->selectAll();
        if (text.empty())
            edit->userBackspace();
        else
            edit->userType(text);
    }
    // Prints the range start to end with the check "Clear Previous Results".
    void printRange(const std::string& start, const std::string& end, bool clear) {
        // The answer is registered before the command because the dialog opens and is answered
        // inside command(). Field 101 is the start, 102 is the end and 103 is the Clear Previous
        // Results box. The box is clicked only when its state differs from `clear`, since a click
        // flips it.
        answers(*app_).answer(kPrintCaption, IDOK, [=](Dialog& box) {
            type(box, 101, start);
            type(box, 102, end);
            if (box.isChecked(103) != clear)
                click(box, 103);
        });
        command(cmd::PrintTopics);
        // Runs whatever is still pending, so the caller inspects the list only after the print
        // request has finished.
        app_->yield();
    }
    // The headless host counts beeps instead of sounding them. Tests compare the count before and
    // after a command.
    int beeps() { return static_cast<HeadlessHost&>(app_->host()).beeps(); }
};

// ---- Run Help Macro ----------------------------------------------------------------

TEST_F(PrintAndHistoryTest, AMacroRunsAndSavedItBecomesTheStartUpMacro) {
    // Field 101 takes the macro. Clicking 102 sets the mark that saves it as AutoexecMacro in the
    // LODESTAR section of the settings file.
    answers(*app_).answer(kMacroCaption, IDOK, [](Dialog& box) {
        box.setItemText(101, "JumpId(`guide.hlp', `ctx')");
        click(box, 102);
    });
    command(cmd::RunHelpMacro);
    EXPECT_EQ(window_->macros, std::vector<std::string>{"JumpId(`guide.hlp', `ctx')"});
    // The "?" default tells a missing key apart from an empty value.
    EXPECT_EQ(profile::getPrivateProfileString("LODESTAR", "AutoexecMacro", "?", 200,
                                               project_->Files.SettingsFile),
              "JumpId(`guide.hlp', `ctx')");

    // Cancel with the mark left on writes the kept macro again, runs nothing.
    ASSERT_TRUE(profile::writePrivateProfileString("LODESTAR", "AutoexecMacro", "Other()",
                                                   project_->Files.SettingsFile));
    // On cancel, "Typed()" is neither run nor saved. The profile ends up holding the macro kept
    // from the earlier OK, which overwrites the "Other()" written just before.
    answers(*app_).answer(kMacroCaption, IDCANCEL,
                          [](Dialog& box) { box.setItemText(101, "Typed()"); });
    command(cmd::RunHelpMacro);
    // Still one: the cancelled text never reached the viewer.
    EXPECT_EQ(window_->macros.size(), 1U);
    EXPECT_EQ(profile::getPrivateProfileString("LODESTAR", "AutoexecMacro", "?", 200,
                                               project_->Files.SettingsFile),
              "JumpId(`guide.hlp', `ctx')");
}

TEST_F(PrintAndHistoryTest, AMacroIsKeptToItsFirst119Characters) {
    // The macro is 13 + 140 + 5 = 158 characters long. Only the first 119 are run and saved.
    const std::string macro = "ExecProgram(`" + std::string(140, 'x') + "', 0)";
    answers(*app_).answer(kMacroCaption, IDOK, [&](Dialog& box) {
        box.setItemText(101, macro);
        click(box, 102);
    });
    command(cmd::RunHelpMacro);
    EXPECT_EQ(window_->macros, std::vector<std::string>{macro.substr(0, 119)});
    // Read with a buffer of 400, so the 119-character cut comes from the dialog and not from the
    // read.
    EXPECT_EQ(profile::getPrivateProfileString("LODESTAR", "AutoexecMacro", "?", 400,
                                               project_->Files.SettingsFile),
              macro.substr(0, 119));
}

TEST_F(PrintAndHistoryTest, WithoutTheMarkNothingIsWrittenAndPrinterSetupIsAMacro) {
    // Without a click on 102 the mark stays off, so the macro is run but not saved.
    answers(*app_).answer(kMacroCaption, IDOK, [](Dialog& box) { box.setItemText(101, "Back()"); });
    command(cmd::RunHelpMacro);
    command(cmd::PrinterSetup);
    EXPECT_EQ(window_->macros, (std::vector<std::string>{"Back()", "PrinterSetup()"}));
    // No profile write happened at all, so the settings file was never created.
    EXPECT_FALSE(std::filesystem::exists(project_->Files.SettingsFile));
}

// ---- the print dialog ------------------------------------------------------------------

struct StartCase {
    // The text typed into the start field, and what the start and end fields show right after it.
    const char* typed;
    const char* startShown;
    const char* endShown;
};

class PrintStartTyped : public PrintAndHistoryTest,
                        public ::testing::WithParamInterface<StartCase> {};

TEST_P(PrintStartTyped, IsCorrectedAtOnceAndTheEndFollows) {
    const StartCase& c = GetParam();
    project_->Table.Selection = 2; // the dialog starts at 3
    std::string start, end;
    bool marked = true;
    // Cancelled, so nothing is printed. The lambda reads the fields while the dialog is still
    // open.
    answers(*app_).answer(kPrintCaption, IDCANCEL, [&](Dialog& box) {
        click(box, 107); // a radio mark, which typing takes away
        type(box, 101, c.typed);
        start = box.itemText(101);
        end = box.itemText(102);
        // `marked` starts true, so the check below also fails if the dialog never appeared.
        marked = box.isChecked(107);
    });
    command(cmd::PrintTopics);
    EXPECT_EQ(start, c.startShown);
    EXPECT_EQ(end, c.endShown);
    EXPECT_FALSE(marked);
}

// Empty, 0 and -4 all become 1. A start within 1..8 is kept. A start above the eight topics falls
// back to 3, the number the dialog opened with (Selection 2 plus one). In every case the end field
// copies the corrected start.
INSTANTIATE_TEST_SUITE_P(Cases, PrintStartTyped,
                         ::testing::Values(StartCase{"", "1", "1"},  // empty gives 1
                                           StartCase{"0", "1", "1"}, // so does 0
                                           StartCase{"5", "5", "5"}, // the end follows
                                           StartCase{"9", "3",
                                                     "3"}, // above 8: 3, copied to the end
                                           StartCase{"-4", "1", "1"}));

// RelatedTopicsEnd gives the last number in the branch that starts at `start`. Topic 2 (level 1)
// covers 3 and 4, and 5 is back at level 1, so the answer is 4. Topic 6's branch runs to the
// table's end, 8. Topic 1 at level 0 covers everything, so it also gives 8.
TEST_F(PrintAndHistoryTest, RelatedTopicsEndAtTheBranchAndFinalAtTheLastTopic) {
    struct Case {
        std::int16_t start;
        std::int16_t end;
    };
    // 2 (Kneading) holds 3 and 4; 3 is a leaf; 6 opens the last branch.
    for (const Case c : {Case{2, 4}, Case{3, 3}, Case{6, 8}, Case{1, 8}})
        EXPECT_EQ(RelatedTopicsEnd(project_->Table, c.start), c.end) << c.start;

    std::string related, final;
    // Radio 106 (related topics) sets the end field to the branch end, 4 for start 2. Radio 107
    // (to the final topic) sets it to 8.
    answers(*app_).answer(kPrintCaption, IDCANCEL, [&](Dialog& box) {
        type(box, 101, "2");
        click(box, 106);
        related = box.itemText(102);
        click(box, 107);
        final = box.itemText(102);
        EXPECT_TRUE(box.isChecked(107));
    });
    command(cmd::PrintTopics);
    EXPECT_EQ(related, "4");
    EXPECT_EQ(final, "8");
}

TEST_F(PrintAndHistoryTest, CancelLeavesTheListAndHintsExplain) {
    // The list holds topic 6 once before the dialog opens, so the check below shows that
    // cancelling changes nothing in it.
    list().Clear();
    (void)list().Add(project_->Table, 6);
    std::string hints;
    answers(*app_).answer(kPrintCaption, IDCANCEL, [&](Dialog& box) {
        type(box, 101, "1");
        type(box, 102, "8");
        click(box, 108);
    });
    // Button 108 opens this hints box. The control with id -1 carries the message text, which is
    // read as the hints.
    answers(*app_).answer("Some Simple Hints", IDOK,
                          [&](Dialog& box) { hints = box.dialogTemplate().findControl(-1)->text; });
    command(cmd::PrintTopics);
    EXPECT_EQ(entries(), (Listed{{6, 1}}));
    EXPECT_EQ(window_->Results(), nullptr);
    // The open-dialog flag is cleared once the dialog is gone. While it is set, a further print
    // request only beeps.
    EXPECT_FALSE(window_->State().Search.SearchDialogOpen);
    // rfind with position 0 is a starts-with test.
    EXPECT_EQ(hints.rfind("The topic numbers to print relate to the order", 0), 0U) << hints;
}

TEST_F(PrintAndHistoryTest, TheRangeIsBoundedAndCounted) {
    struct Case {
        const char* start;
        const char* end;
        Listed listed;
    };
    // "5" to "2" lists topic 4 alone. "7" to "99" is cut at topic number 8, so it lists topics 6
    // and 7. Clearing each time makes each case's list stand on its own.
    const Case cases[] = {
        {"5", "2", {{4, 1}}},          // an end below the start: the start alone
        {"7", "99", {{6, 1}, {7, 1}}}, // an end beyond: the last topic
        {"1", "2", {{0, 1}, {1, 1}}},
    };
    for (const Case& c : cases) {
        printRange(c.start, c.end, true);
        EXPECT_EQ(entries(), c.listed) << c.start << "-" << c.end;
    }
    ASSERT_NE(window_->Results(), nullptr);
    EXPECT_EQ(window_->Results()->title(), "Print Topics");
}

TEST_F(PrintAndHistoryTest, WithoutClearingOnlyTheMissingTopicsAreAdded) {
    // The first print lists topic 2 once. The second, without clearing, raises topic 2 to two
    // occurrences and appends topics 3 and 4 once each.
    printRange("3", "3", true);
    printRange("3", "5", false);
    EXPECT_EQ(entries(), (Listed{{2, 2}, {3, 1}, {4, 1}}));

    list().Clear();
    // Add is called with topic 0 every time, so this loop ends only because Add appends an entry
    // on each call.
    while (list().Count < ResultList::Capacity - 1) // one place left
        (void)list().Add(project_->Table, 0);
    // Only one place is left. Topic 2 is already listed, so topic 3 takes index 199 and topic 4 is
    // dropped.
    printRange("3", "5", false);
    EXPECT_EQ(list().Count, ResultList::Capacity);
    EXPECT_EQ(list().Find(2), ResultList::Capacity - 1);
    EXPECT_EQ(list().Find(3), -1) << "never beyond 200 entries";
}

TEST_F(PrintAndHistoryTest, AnEmptyTableAddsNothing) {
    project_->Table.TopicCount = 0;
    project_->Table.Selection = 0;
    // With no topics at all, even the range 1 to 1 lists nothing.
    printRange("1", "1", true);
    EXPECT_EQ(list().Count, 0);
}

TEST_F(PrintAndHistoryTest, ASecondPrintRequestWhileADialogIsOpenOnlyBeeps) {
    // Set as if another dialog were open, so the print request only beeps and shows no dialog.
    window_->State().Search.SearchDialogOpen = true;
    const int before = beeps();
    command(cmd::PrintTopics);
    EXPECT_EQ(beeps(), before + 1);
    EXPECT_TRUE(answers(*app_).shown().empty());
}

// ---- the history list ------------------------------------------------------------------

TEST(HistoryList, MatchesTheTitlesThatBeginWithTheTextLessItsLastCharacter) {
    // Five titles, with the empty one at index 3. Each history text loses its last character, and
    // the rest is matched case-insensitively against the beginning of every title.
    TopicTable table;
    for (const char* title : {"Ovens", "Ovens, gas", "Proving", "", "Baking"}) {
        table.Topics[static_cast<std::size_t>(table.TopicCount)] = TopicRecord{1, title, "c"};
        ++table.TopicCount;
    }
    // Each call fills a fresh list, so the cases do not affect each other.
    const auto fill = [&](std::vector<std::string> texts) {
        ResultList list;
        FillFromHistory(list, table, texts);
        return entriesOf(list);
    };
    // "Provin", "provin" and "PROVING" all match only topic 2, giving one entry with three visits.
    EXPECT_EQ(fill({"Proving", "proving", "PROVINGx"}), (Listed{{2, 3}})); // one entry, 3 visits
    EXPECT_EQ(fill({"Ovens!"}), (Listed{{0, 1}, {1, 1}}));                 // both, in table order
    // One character less its last leaves an empty prefix, which every title begins with.
    EXPECT_EQ(fill({"x"}), (Listed{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}})); // one character
    EXPECT_EQ(fill({""}), (Listed{{3, 1}})); // only the empty title
    EXPECT_EQ(fill({"Nothing here"}), Listed{});
}

TEST(HistoryList, StopsAt200Entries) {
    TopicTable table;
    // 300 topics all titled "Topic". "T" less its last character matches them all, so the first
    // text alone fills the 200 places.
    table.TopicCount = 300;
    for (int t = 0; t < 300; ++t)
        table.Topics[static_cast<std::size_t>(t)] = TopicRecord{1, "Topic", "c"};
    ResultList list;
    FillFromHistory(list, table, {"T", "T"});
    EXPECT_EQ(list.Count, ResultList::Capacity);
    EXPECT_EQ(list.Entries[0].Occurrences, 1) << "once full, later matches count nothing";
}

TEST_F(PrintAndHistoryTest, HistoryRefusedByTheViewerDoesNothingAndNoWindowBeepsOnce) {
    // The viewer refuses the History() macro: nothing more happens and there is no beep.
    window_->macroAnswer = false;
    const int before = beeps();
    command(cmd::HistoryList);
    EXPECT_EQ(beeps(), before);
    window_->macroAnswer = true;
    // The viewer accepts the macro this time, so the only difference from the refused case is the
    // single beep.
    command(cmd::HistoryList); // no history window on this desktop
    EXPECT_EQ(beeps(), before + 1);
    // Sent both times, whether refused or not.
    EXPECT_EQ(window_->macros, (std::vector<std::string>{"History()", "History()"}));
    EXPECT_EQ(window_->Results(), nullptr);
}

} // namespace
} // namespace pathwise::tracker
