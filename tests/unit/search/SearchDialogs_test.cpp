// The search dialogs and commands in a program of the test's own: "SearchDlg"
// driven as a user would (typing, adding criteria, AND, Show Results, Reset,
// Close), "TitleSearchDlg" with Cancel and No in both modes, the word
// processor's phrase, and one search dialog at a time.

#include "HeadlessRecords.h"
#include "RecordingOutline.h"
#include "TrackerCommands.h"
#include "profile/WinIni.h"
#include "search/TResultsWindow.h"
#include "window/Dialog.h"
#include "window/Edit.h"
#include "window/ListBox.h"

#include <gtest/gtest.h>

namespace pathwise::tracker {
namespace {

using namespace window;
using pathwise::testing::answers;

// Each caption is the title the answers queue matches, so a queued answer goes only to a dialog or
// prompt with exactly this title.
constexpr const char* kWordCaption = "Search Dialog";
constexpr const char* kTitleCaption = "Search for Title Headings";

class SearchDialogsTest : public RecordingOutlineTest {
protected:
    // Every test starts in the default modes; a test that needs other modes calls start again.
    void SetUp() override { start(StartModes{}); }

    // Fills five topics, numbered 0 to 4, and a three-word keyword index. Word searches in the
    // tests work out against these lists: flour names topics 1 and 2, water names 2 and 3, so AND
    // of the two leaves only topic 2.
    void start(StartModes modes) {
        openWindow(modes);
        ASSERT_TRUE(window_);
        project_->Files.SettingsFile = (settings_ / "GUIDE.HPJ").string();
        TopicTable& table = project_->Table;
        const char* titles[] = {"Overview", "Kneading dough", "Printing a plan", "Proving",
                                "BLUEPRINT of the bakery"};
        table.TopicCount = 0;
        // In C++17 the right side of the assignment is evaluated before the index expression
        // increments TopicCount, so the contexts run from ctx0 to ctx4.
        for (const char* title : titles)
            table.Topics[static_cast<std::size_t>(table.TopicCount++)] =
                TopicRecord{1, title, "ctx" + std::to_string(table.TopicCount)};
        KeywordIndex& keywords = project_->Keywords;
        keywords.EntryCount = 0;
        for (const auto& [word, list] :
             {std::pair{"flour", "1,2"}, {"water", "2,3"}, {"yeast", "3"}})
            keywords.Entries[static_cast<std::size_t>(keywords.EntryCount++)] =
                KeywordRecord{word, list};
        // With the index marked as loaded the word search uses these entries as they stand; the
        // test that clears this flag gets the file error instead.
        keywords.KeywordsLoaded = 1;
    }

    // Delivers a WM_COMMAND straight to the dialog's handler and does not post it, so the control
    // reacts before the next statement in the answer callback runs.
    static void click(Dialog& box, int id, int code = BN_CLICKED) {
        box.handle(commandMessage(box.hwnd(), id, code, box.itemHandle(id)));
    }
    static ListBox& list(Dialog& box, int id) { return *box.control<ListBox>(id); }
    // Only works while the application's host is a HeadlessHost, because of the cast.
    int beeps() { return static_cast<HeadlessHost&>(app_->host()).beeps(); }

    // Topic numbers in the order the results window holds them, not sorted.
    std::vector<TopicNumber> listed() {
        std::vector<TopicNumber> topics;
        const ResultList& results = window_->State().Results;
        for (int i = 0; i < results.Count; ++i)
            topics.push_back(results.Entries[static_cast<std::size_t>(i)].Topic);
        return topics;
    }
    SearchState& search() { return window_->State().Search; }
};

// ---- the word search -----------------------------------------------------------------

TEST_F(SearchDialogsTest, TypingSelectsTheKeywordItBeginsOrTheWholeText) {
    std::string chosen;
    Edit::Selection whole{};
    answers(*app_).answer(kWordCaption, IDCANCEL, [&](Dialog& box) {
        box.setItemText(101, "WA");
        // "WA" differs in case from "water", so the test expects a case-insensitive match on the
        // start of a keyword to move the selection of list 102.
        chosen = list(box, 102).itemText(list(box, 102).currentSelection()).value_or("");
        // No keyword begins with "zz", so the expected selection is the edit's whole text:
        // characters 0 to 2.
        box.setItemText(101, "zz");
        whole = box.control<Edit>(101)->selection();
    });
    command(cmd::WordSearch);
    EXPECT_EQ(chosen, "water");
    EXPECT_EQ(whole, (Edit::Selection{0, 2}));
}

TEST_F(SearchDialogsTest, AndOfTwoCriteriaShowsTheCommonTopicAndCloseKeepsTheChoice) {
    answers(*app_).answer(kWordCaption, IDCANCEL, [&](Dialog& box) {
        box.setItemText(101, "flour");
        click(box, 103);
        box.setItemText(101, "water");
        click(box, 103);
        click(box, 112); // AND
        // A read with default 9 returns 9 only while the key is still unwritten, which shows that
        // choosing AND does not save it yet.
        EXPECT_EQ(profile::getProfileInt("LODESTAR", "ANDCriteria", 9), 9) << "not before Close";
        click(box, IDOK);
    });
    command(cmd::WordSearch);
    app_->yield(); // the saved sort order, posted
    // Topic 2 is the only topic in both criteria's lists, and it counts one occurrence for each,
    // which gives the 2 checked below.
    EXPECT_EQ(listed(), std::vector<TopicNumber>{2});
    ASSERT_NE(window_->Results(), nullptr);
    EXPECT_EQ(window_->Results()->title(), "Search Results");
    EXPECT_EQ(window_->State().Results.Entries[0].Occurrences, 2);
    // After Close the saved AND setting reads back as 1.
    EXPECT_EQ(profile::getProfileInt("LODESTAR", "ANDCriteria", 9), 1);
    EXPECT_FALSE(search().SearchDialogOpen);
}

TEST_F(SearchDialogsTest, ASixthCriterionIsRefusedAndResetEmptiesBothLists) {
    int criteria = -1;
    int beeped = 0;
    answers(*app_).answer(kWordCaption, IDCANCEL, [&](Dialog& box) {
        const int before = beeps();
        for (int i = 0; i < 6; ++i)
            click(box, 103);
        beeped = beeps() - before;
        criteria = list(box, 105).count();
        click(box, IDOK);
        // 106 starts checked; this click clears it so the test can show that Reset (107) leaves it
        // unchecked.
        click(box, 106); // Clear Previous off: Reset leaves the check alone
        click(box, 107);
        EXPECT_EQ(list(box, 105).count(), 0);
        EXPECT_FALSE(box.isChecked(106));
    });
    command(cmd::WordSearch);
    EXPECT_EQ(criteria, 5);
    EXPECT_EQ(beeped, 1);
    EXPECT_TRUE(listed().empty());
    EXPECT_NE(window_->Results(), nullptr) << "Reset shows the empty window";
}

TEST_F(SearchDialogsTest, WithoutKeywordsTheSearchSaysWhyAndOpensNothing) {
    project_->Keywords.KeywordsLoaded = 0;
    project_->Files.KeywordFileName = "C:\\HELP\\GUIDE.KEY";
    std::string text;
    answers(*app_).answer("File Error -- Cannot Perform Search", IDOK,
                          [&](Dialog& box) { text = box.dialogTemplate().findControl(-1)->text; });
    command(cmd::WordSearch);
    EXPECT_EQ(text, "Cannot open the file C:\\HELP\\GUIDE.KEY. \nEither it doesn't exist or "
                    "another program is using it.");
}

TEST_F(SearchDialogsTest, ASecondSearchDialogOnlyBeeps) {
    int beeped = 0;
    answers(*app_).answer(kWordCaption, IDCANCEL, [&](Dialog&) {
        const int before = beeps();
        // Both commands come while the word dialog is still open, so each one beeps once, and only
        // the one caption is recorded as shown.
        command(cmd::TitleSearch);
        command(cmd::WordSearch);
        beeped = beeps() - before;
    });
    command(cmd::WordSearch);
    EXPECT_EQ(beeped, 2);
    EXPECT_EQ(answers(*app_).shown(), std::vector<std::string>{kWordCaption});
}

// ---- the title search ----------------------------------------------------------------

TEST_F(SearchDialogsTest, TheTitleSearchFillsTheWindowInTopicOrderAndCutsThePhrase) {
    answers(*app_).answer(kTitleCaption, IDOK, [](Dialog& box) {
        box.setItemText(101, "print and then some more words to cut");
    });
    command(cmd::TitleSearch);
    // The phrase is cut to its first 29 characters: "print and then some more word".
    EXPECT_EQ(search().TitlePhrase, "print and then some more word");
    answers(*app_).answer("Search", IDNO); // nothing has that phrase
    answers(*app_).answer(kTitleCaption, IDOK, [](Dialog& box) { box.setItemText(101, "PRINT"); });
    command(cmd::TitleSearch);
    app_->yield();
    // Topics 2 ("Printing a plan") and 4 ("BLUEPRINT of the bakery") hold "print" once case is
    // ignored, and they are listed in topic order.
    EXPECT_EQ(listed(), (std::vector<TopicNumber>{2, 4}));
}

TEST_F(SearchDialogsTest, CancelAndNoLeaveTheWindowAloneOutsideCrossReferenceMode) {
    // Puts a result in the list before the searches, so the test can show that neither Cancel nor
    // No opens the window.
    window_->State().Results.Add(project_->Table, 0);
    answers(*app_).answer(kTitleCaption, IDCANCEL);
    command(cmd::TitleSearch);
    answers(*app_).answer(kTitleCaption, IDOK, [](Dialog& box) { box.setItemText(101, "rye"); });
    answers(*app_).answer("Search", IDNO);
    command(cmd::TitleSearch);
    EXPECT_EQ(window_->Results(), nullptr);
    // Zero pending answers means both the Cancel and the No reply were used, so both prompts
    // really appeared.
    EXPECT_EQ(answers(*app_).pending(), 0u);
}

TEST_F(SearchDialogsTest, YesAsksAgainWithTheSamePhrase) {
    std::string shownAgain;
    answers(*app_).answer(kTitleCaption, IDOK, [](Dialog& box) { box.setItemText(101, "rye"); });
    answers(*app_).answer("Search", IDYES);
    answers(*app_).answer(kTitleCaption, IDCANCEL,
                          [&](Dialog& box) { shownAgain = box.itemText(101); });
    command(cmd::TitleSearch);
    EXPECT_EQ(shownAgain, "rye");
}

TEST_F(SearchDialogsTest, InCrossReferenceModeCancelAndNoShowTheWindowEmpty) {
    start(StartModes{.CrossRefMode = true});
    window_->searchPhrase = "Proving the dough overnight in a cold room";
    command(cmd::TakeSearchPhrase);
    // The taken phrase is cut to 29 characters as well: "Proving the dough overnight i".
    EXPECT_EQ(search().TitlePhrase, "Proving the dough overnight i");
    // Turned off on purpose, so that the checked box seen below must come from cross-reference
    // mode and not from this setting.
    search().ClearPreviousResults = false;
    bool clearShown = false;
    answers(*app_).answer(kTitleCaption, IDCANCEL,
                          [&](Dialog& box) { clearShown = box.isChecked(102); });
    command(cmd::TitleSearch);
    EXPECT_TRUE(clearShown) << "cross-reference mode clears the previous results";
    ASSERT_NE(window_->Results(), nullptr);
    EXPECT_TRUE(listed().empty());
    answers(*app_).answer(kTitleCaption, IDOK, [](Dialog& box) { box.setItemText(101, "rye"); });
    answers(*app_).answer("Search", IDNO);
    command(cmd::TitleSearch);
    EXPECT_TRUE(listed().empty());
    EXPECT_EQ(window_->Results()->title(), "Search Results");
    // No command follows this line, so the answer can only serve a prompt with that caption raised
    // after the test body.
    answers(*app_).answer("Closing Search Window", IDNO);
}

} // namespace
} // namespace pathwise::tracker
