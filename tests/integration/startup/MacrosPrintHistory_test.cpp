// Help macros, printing and the history list in the real tracker beside
// the real viewer, driven through deskctl as a script would.

#include "TrackerCommands.h"
#include "TrackerSystem.h"

namespace pathwise::testing {
namespace {

class MacrosPrintHistoryTest : public TrackerSystemTest {
protected:
    void keys(const std::string& hwnd, const Lines& names) {
        for (const auto& name : names)
            ASSERT_EQ(runDeskctl({"key", hwnd, name}).status, 0) << name;
    }
    bool rowsBecome(const std::string& hwnd, const Lines& rows) {
        return waitUntil([&] { return rowsOf(hwnd) == rows; }, 10s);
    }
    // Chooses the range start to end in "PrintSelectDlg" from the outline.
    void chooseRange(const std::string& outline, const std::string& start, const std::string& end) {
        ASSERT_EQ(runDeskctl({"key", outline, "P", "--post"}).status, 0);
        const std::string dialog = dialogNamed("Select Print Topics");
        ASSERT_FALSE(dialog.empty());
        ASSERT_EQ(runDeskctl({"settext", dialog + ":101", start}).status, 0);
        ASSERT_EQ(runDeskctl({"settext", dialog + ":102", end}).status, 0);
        ASSERT_EQ(runDeskctl({"press", dialog + ":1"}).status, 0);
    }
    // Prints the results window's list and stops after the first topic.
    void printFirstOnly(const std::string& results) {
        ASSERT_EQ(runDeskctl({"command", results, std::to_string(cmd::PrintResults)}).status, 0);
        const auto box = messageBoxHolding("Select OK to print next topic");
        ASSERT_TRUE(box.has_value());
        ASSERT_EQ(runDeskctl({"answer", box->substr(0, box->find(' ')), "Cancel"}).status, 0);
    }
    TempDir project_;
};

TEST_F(MacrosPrintHistoryTest, CtrlLListsTheVisitedTopicsWithTheirCounts) {
    startViewerOnDemo();
    const std::string outline = startFirstTracker();
    keys(outline, {"Down", "Enter", "Down", "Enter", "Up", "Enter"});
    const std::string viewer = windowOf("MS_WINHELP");
    ASSERT_TRUE(paintShows(viewer, "Welcome to Ovenbird"));

    ASSERT_EQ(runDeskctl({"key", outline, "Ctrl+L", "--post"}).status, 0);
    const std::string results = windowOf("TrackerChild");
    ASSERT_FALSE(results.empty());
    EXPECT_TRUE(titleBecomes(results, "Group:History Listing"));
    ASSERT_EQ(runDeskctl({"command", results, std::to_string(cmd::ShowContext), "--send"}).status,
              0);
    // In the viewer's order, the newest first, each with its visits: the
    // first page was shown by the viewer's start and the tracker's.
    const Lines visited = {"top00000011(2):   Welcome to Ovenbird",
                           "top00000022(1):   What Ovenbird does for your bakery",
                           "top00000000(2):   Ovenbird Bakery Planner Help"};
    EXPECT_TRUE(rowsBecome(results, visited)) << ::testing::PrintToString(rowsOf(results));
    // The viewer's history window went to the screen's top right corner
    // (the screen is 1024 wide), its size kept.
    std::string history;
    for (const auto& line : deskctlLines({"windows"}))
        if (contains(line, "MS_WIN_PATH"))
            history = line;
    EXPECT_TRUE(contains(history, " 804,0,1024,300 ")) << history;

    // Sorted by the user, then listed again: in the viewer's order, no sort marked.
    const auto sortItem = [&](int command) {
        return menuLine(results, "item " + std::to_string(command) + " ");
    };
    ASSERT_EQ(runDeskctl({"command", results, std::to_string(cmd::SortByTopic), "--send"}).status,
              0);
    EXPECT_TRUE(contains(sortItem(cmd::SortByTopic), "checked")) << sortItem(cmd::SortByTopic);
    ASSERT_EQ(runDeskctl({"key", outline, "Ctrl+L", "--post"}).status, 0);
    EXPECT_TRUE(rowsBecome(results, visited)) << ::testing::PrintToString(rowsOf(results));
    for (const int sort : {cmd::SortByOccurrences, cmd::SortByTopic, cmd::SortAlphabetic})
        EXPECT_FALSE(contains(sortItem(sort), "checked")) << sortItem(sort);
}

TEST_F(MacrosPrintHistoryTest, PrintingARangeOfThreeStoppedAfterTheFirstPrintsOneTopic) {
    startViewerOnDemo();
    const std::string outline = startFirstTracker();
    chooseRange(outline, "2", "4");
    const std::string results = windowOf("TrackerChild");
    ASSERT_FALSE(results.empty());
    EXPECT_TRUE(titleBecomes(results, "Print Topics"));
    EXPECT_TRUE(rowsBecome(results, {"Welcome to Ovenbird", "What Ovenbird does for your bakery",
                                     "What is new in this version"}))
        << ::testing::PrintToString(rowsOf(results));
    printFirstOnly(results);
    const std::string viewer = windowOf("MS_WINHELP");
    EXPECT_TRUE(paintShows(viewer, "Printed: Welcome to Ovenbird"));
    // Cancelled after the first: the viewer still shows it, nothing more printed.
    for (const auto& line : deskctlLines({"paint", viewer}))
        EXPECT_FALSE(contains(line, "Printed: What")) << line;
}

// The viewer drawn by Qt (offscreen) prints to PDF files when no printer
// is set up: one file for the one topic printed.
TEST_F(MacrosPrintHistoryTest, WithoutAPrinterTheTopicPrintedIsAPdfFile) {
    TempDir printed;
    ::unsetenv("PATHWISE_HOST");
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("PATHWISE_PRINT_DIR", printed.path().c_str(), 1);
    startViewerOnDemo();
    ::setenv("PATHWISE_HOST", "headless", 1);
    ::unsetenv("QT_QPA_PLATFORM");
    ::unsetenv("PATHWISE_PRINT_DIR");

    // A viewer drawn by Qt keeps no paints to look at: the tracker's
    // caption and the library tell that the start is done.
    start("pathwise", {});
    const std::string outline = windowOf("TrackerMain");
    ASSERT_TRUE(titleBecomes(outline, "Tracker: DEMO.HLP"));
    ASSERT_TRUE(waitUntil([&] { return callLibrary({"pending"}) == "pending 0"; }, 10s));
    chooseRange(outline, "2", "4");
    const std::string results = windowOf("TrackerChild");
    ASSERT_FALSE(results.empty());
    printFirstOnly(results);
    std::vector<std::filesystem::path> files;
    EXPECT_TRUE(waitUntil(
        [&] {
            files.assign(std::filesystem::directory_iterator(printed.path()),
                         std::filesystem::directory_iterator());
            return files.size() == 1 && std::filesystem::file_size(files[0]) > 0;
        },
        10s));
    ASSERT_EQ(files.size(), 1U);
    EXPECT_EQ(files[0].extension(), ".pdf");
    EXPECT_EQ(readTextFile(files[0]).rfind("%PDF", 0), 0U);
}

TEST_F(MacrosPrintHistoryTest, AMacroSavedForAutoExecuteRunsAgainAtTheNextStart) {
    const std::string demo = copyDemoTo(project_.path());
    startViewerOnDemo(demo);
    std::string outline = startFirstTracker();
    ASSERT_EQ(runDeskctl({"key", outline, "Ctrl+M", "--post"}).status, 0);
    const std::string dialog = dialogNamed("Windows Help Control");
    ASSERT_FALSE(dialog.empty());
    ASSERT_EQ(runDeskctl({"settext", dialog + ":101", "Next()"}).status, 0);
    ASSERT_EQ(runDeskctl({"press", dialog + ":102"}).status, 0);
    ASSERT_EQ(runDeskctl({"press", dialog + ":1"}).status, 0);
    EXPECT_TRUE(showsTopic(windowOf("MS_WINHELP"), "Welcome to Ovenbird")) << "it ran at once";
    EXPECT_TRUE(contains(readTextFile(project_ / "DEMO.HPJ"), "AutoexecMacro=Next()"));

    ASSERT_EQ(runDeskctl({"close", outline}).status, 0);
    ASSERT_TRUE(waitUntil([&] { return deskctlLine({"find", "TrackerMain"}).empty(); }, 10s));
    ASSERT_TRUE(waitUntil([&] { return deskctlLine({"find", "MS_WINHELP"}).empty(); }, 10s));

    startViewerOnDemo(demo);
    start("pathwise", {});
    outline = windowOf("TrackerMain");
    ASSERT_FALSE(outline.empty());
    // The start shows the first topic, then the start-up macro moves on.
    EXPECT_TRUE(showsTopic(windowOf("MS_WINHELP"), "Welcome to Ovenbird"))
        << shownTitle(windowOf("MS_WINHELP"));
}

} // namespace
} // namespace pathwise::testing
