// The results window in the real tracker, driven as a user or a script
// would: topics added with Insert, sorted, deleted and shown in the viewer;
// in cross-reference mode an accepted list with its comments reaches the
// library's callers.

#include "TrackerCommands.h"
#include "TrackerSystem.h"

namespace pathwise::testing {
namespace {

// Adds to the system fixture a wait on the results window's rows and a run of key presses, both
// acting on the running tracker through deskctl.
class ResultsTest : public TrackerSystemTest {
protected:
    // Polls for up to ten seconds and is true only once the rows equal the list exactly, in order,
    // because the tracker refills and sorts its list after the key or command that caused it has
    // returned.
    bool rowsBecome(const std::string& hwnd, const Lines& rows) {
        return waitUntil([&] { return rowsOf(hwnd) == rows; }, 10s);
    }

    // The keys are not posted, so each is handled before the next is sent, and the first one
    // deskctl fails to deliver stops the test and is named.
    void keys(const std::string& hwnd, const Lines& names) {
        for (const auto& name : names)
            ASSERT_EQ(runDeskctl({"key", hwnd, name}).status, 0) << name;
    }
};

TEST_F(ResultsTest, InsertFillsSearchGroupWhoseListSortsDeletesAndMovesTheViewer) {
    startViewerOnDemo();
    const std::string outline = startFirstTracker();
    // From topic 0, Down selects Welcome to Ovenbird for the first Insert, two Downs reach What is
    // new in this version, and End reaches About this manual; the rows keep this order of
    // insertion.
    keys(outline, {"Down", "Insert", "Down", "Down", "Insert", "End", "Insert"});
    const std::string results = windowOf("TrackerChild");
    ASSERT_FALSE(results.empty());
    EXPECT_EQ(deskctlLine({"title", results}), "Search Group");
    EXPECT_TRUE(rowsBecome(
        results, {"Welcome to Ovenbird", "What is new in this version", "About this manual"}))
        << rowsOf(results).size();

    // Alphabetic order puts About this manual first, then Welcome before What, since e comes
    // before h.
    ASSERT_EQ(
        runDeskctl({"command", results, std::to_string(cmd::SortAlphabetic), "--send"}).status, 0);
    EXPECT_TRUE(rowsBecome(
        results, {"About this manual", "Welcome to Ovenbird", "What is new in this version"}));

    // The results window needs the focus for its keys; Delete then removes the selected row, About
    // this manual, and Enter shows the new first row.
    ASSERT_EQ(runDeskctl({"focus", results}).status, 0);
    keys(results, {"Delete"});
    EXPECT_TRUE(rowsBecome(results, {"Welcome to Ovenbird", "What is new in this version"}));
    keys(results, {"Enter"});
    EXPECT_TRUE(showsTopic(windowOf("MS_WINHELP"), "Welcome to Ovenbird"));
}

TEST_F(ResultsTest, InCrossReferenceModeTheAcceptedLinesReachTheLibraryWithTheirComments) {
    startViewerOnDemo();
    // The winword argument starts the tracker in cross-reference mode.
    start("pathwise", {"winword"});
    const std::string outline = windowOf("TrackerMain");
    ASSERT_FALSE(outline.empty());
    // A key sent before the tracker has taken the viewer's report of the
    // first topic would be undone by it.
    EXPECT_TRUE(paintShows(windowOf("MS_WINHELP"), "Ovenbird Bakery Planner Help"));
    // Waiting for the library to report nothing pending keeps the keys below from arriving before
    // the start is done.
    EXPECT_TRUE(waitUntil([&] { return callLibrary({"pending"}) == "pending 0"; }, 10s));
    keys(outline, {"Down", "Insert"});
    const std::string results = windowOf("TrackerChild");
    ASSERT_FALSE(results.empty());
    // The library's signal state counts the exchange: 1 once the results window exists, 2 once its
    // list has been accepted.
    EXPECT_EQ(callLibrary({"signalstate"}), "signalstate 1") << "the window's creation";

    ASSERT_EQ(runDeskctl({"focus", results}).status, 0);
    // Enter is posted because it opens the modal Comment Text dialog, which a sent key would wait
    // on.
    ASSERT_EQ(runDeskctl({"key", results, "Enter", "--post"}).status, 0);
    std::string comment;
    ASSERT_TRUE(waitUntil(
        [&] {
            return !(comment = deskctlLine({"find", "Dialog", "Comment Text"})).empty();
        },
        10s));
    ASSERT_EQ(runDeskctl({"settext", comment + ":101", "see step 3"}).status, 0);
    ASSERT_EQ(runDeskctl({"press", comment + ":1"}).status, 0);
    // In this mode Quit accepts the list, which the signal state of 2 and the closed window below
    // confirm.
    ASSERT_EQ(runDeskctl({"command", results, std::to_string(cmd::Quit)}).status, 0);

    EXPECT_TRUE(waitUntil([&] { return callLibrary({"signalstate"}) == "signalstate 2"; }, 10s));
    const std::string listed = callLibrary({"listwindow"});
    // The reply is the command's name, a space and the handle of the list box; each item holds the
    // context, the title and the comment, separated by tabs.
    const std::string listBox = listed.substr(listed.find(' ') + 1);
    EXPECT_EQ(deskctlLines({"items", listBox}),
              Lines{"top00000011\tWelcome to Ovenbird\tsee step 3"});
    EXPECT_TRUE(deskctlLine({"find", "TrackerChild"}).empty()) << "accepted: the window closed";
}

TEST_F(ResultsTest, TheWordSearchDialogFilledByAScriptShowsTheTopicsOfBothKeywords) {
    startViewerOnDemo();
    const std::string outline = startFirstTracker();
    ASSERT_EQ(runDeskctl({"key", outline, "W", "--post"}).status, 0);
    std::string dialog;
    ASSERT_TRUE(waitUntil(
        [&] {
            return !(dialog = deskctlLine({"find", "Dialog", "Search Dialog"})).empty();
        },
        10s));
    // Each prefix is typed into 101 and added with 103, and list 105 then holds whole keywords, so
    // ovenb is listed as ovenbird.
    for (const char* prefix : {"ovenb", "bakery"}) {
        ASSERT_EQ(runDeskctl({"settext", dialog + ":101", prefix}).status, 0);
        ASSERT_EQ(runDeskctl({"press", dialog + ":103"}).status, 0);
    }
    EXPECT_EQ(deskctlLines({"items", dialog + ":105"}), (Lines{"ovenbird", "bakery"}));
    // With AND only topics holding both keywords are listed, which gives two rows below.
    ASSERT_EQ(runDeskctl({"press", dialog + ":112"}).status, 0); // AND
    ASSERT_EQ(runDeskctl({"press", dialog + ":1"}).status, 0);   // Show Results
    const std::string results = windowOf("TrackerChild");
    ASSERT_FALSE(results.empty());
    EXPECT_EQ(deskctlLine({"title", results}), "Search Results");
    ASSERT_EQ(runDeskctl({"command", results, std::to_string(cmd::ShowContext), "--send"}).status,
              0);
    EXPECT_TRUE(rowsBecome(results, {"top00000000(2):   Ovenbird Bakery Planner Help",
                                     "top00000022(2):   What Ovenbird does for your bakery"}))
        << rowsOf(results).size();
    // Showing the results leaves the dialog open, so it is closed with its own button and its
    // disappearance awaited.
    ASSERT_EQ(runDeskctl({"press", dialog + ":2"}).status, 0); // Close
    EXPECT_TRUE(waitUntil(
        [&] {
            return deskctlLine({"find", "Dialog", "Search Dialog"}).empty();
        },
        10s));
}

// The help file's Words and Titles buttons call SEARCHWORD and SEARCHTITLE:
// the tracker opens its search dialogs, and a title search fills the window.
TEST_F(ResultsTest, TheLibrarysSearchButtonsOpenTheSearches) {
    startViewerOnDemo();
    const std::string outline = startFirstTracker();
    // Each call answers with its own name and a result; the dialog it opened is looked up
    // afterwards.
    EXPECT_EQ(callLibrary({"searchword"}), "searchword 1");
    const std::string words = dialogNamed("Search Dialog");
    ASSERT_FALSE(words.empty());
    ASSERT_EQ(runDeskctl({"press", words + ":2"}).status, 0);

    EXPECT_EQ(callLibrary({"searchtitle"}), "searchtitle 1");
    const std::string titles = dialogNamed("Search for Title Headings");
    ASSERT_FALSE(titles.empty());
    ASSERT_EQ(runDeskctl({"settext", titles + ":101", "recipe library"}).status, 0);
    ASSERT_EQ(runDeskctl({"press", titles + ":1"}).status, 0);
    const std::string results = windowOf("TrackerChild");
    ASSERT_FALSE(results.empty());
    EXPECT_TRUE(rowsBecome(results, {"The recipe library component", "The recipe library"}))
        << rowsOf(results).size();
}

// The word processor's cross-reference loop through the library: SEARCHTOPIC
// hands the phrase to the tracker's title search, and once the user has
// accepted the hits it collects them into the slots the word processor reads.
TEST_F(ResultsTest, SearchTopicRunsATitleSearchAndCollectsTheAcceptedHits) {
    startViewerOnDemo();
    start("pathwise", {"winword"});
    ASSERT_FALSE(windowOf("TrackerMain").empty());
    const std::string phrase = "recipe library";
    // The call returns -1 at once, while the title search it started is still under way, and the
    // dialog opens with the phrase already typed in.
    EXPECT_EQ(callLibrary({"searchtopic", phrase}), "searchtopic -1");
    std::string dialog;
    ASSERT_TRUE(waitUntil(
        [&] {
            return !(dialog = deskctlLine({"find", "Dialog", "Search for Title Headings"})).empty();
        },
        10s));
    EXPECT_EQ(deskctlLine({"text", dialog + ":101"}), phrase);
    ASSERT_EQ(runDeskctl({"press", dialog + ":1"}).status, 0);
    const std::string results = windowOf("TrackerChild");
    ASSERT_FALSE(results.empty());
    EXPECT_TRUE(rowsBecome(results, {"The recipe library component", "The recipe library"}));
    EXPECT_EQ(callLibrary({"searchtopic", phrase}), "searchtopic -1") << "still under way";

    ASSERT_EQ(runDeskctl({"command", results, std::to_string(cmd::Quit)}).status, 0);
    EXPECT_TRUE(waitUntil([&] { return callLibrary({"signalstate"}) == "signalstate 2"; }, 10s));
    // Once the hits are accepted, the same call returns their count, 2; context and title then
    // read the slots by index, the title reply ends in a tab, and index 2, past the end, gives
    // (null).
    EXPECT_EQ(callLibrary({"searchtopic", phrase}), "searchtopic 2");
    EXPECT_EQ(callLibrary({"context", "0"}), "context top00000114");
    EXPECT_EQ(callLibrary({"title", "1"}), "title The recipe library\t");
    EXPECT_EQ(callLibrary({"context", "2"}), "context (null)");
}

} // namespace
} // namespace pathwise::testing
