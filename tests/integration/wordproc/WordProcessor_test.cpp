// The word processor stand-in (wordproc) with the real tracker and library:
// a project authored through the library loads in the tracker, a topic
// picked with Enter reaches the word processor, a cross-reference run hands
// back what the user accepted and skips what the user skipped, and ending
// the tracker ends the word processor's wait with -2.

#include "TrackerSystem.h"

#include <csignal>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace pathwise::testing {
namespace {

// The bakery's project as the word processor writes it: its map and its
// keyword file, authored by a script.
const char* const kTopics = "top00000000\tOvenbird Bakery Planner\n"
                            "top00000011\tThe recipe library\n"
                            "top00000022\tRecipe cards\n"
                            "top00000011\tOvens and timing\n"
                            "top00000022\tThe oven log\n";
const char* const kTexts = "1\tThe planner of the bakery\n"
                           "2\tRecipes live in the recipe library\n"
                           "3\tCards print recipes\n"
                           "4\tOvens heat; timing matters\n"
                           "5\tThe oven log lists every oven\n";
const Lines kKeywordsSorted{"bakery", "cards",  "every",   "heat",  "library", "lists",
                            "live",   "log",    "matters", "oven",  "ovens",   "planner",
                            "print",  "recipe", "recipes", "timing"};

struct FinishedRun {
    int status = -1;
    Lines lines;
};

class WordProcessorTest : public TrackerSystemTest {
protected:
    TempDir projectDir_;
    std::string project_ = (projectDir_ / "BAKERY.HPJ").string();

    void SetUp() override {
        TrackerSystemTest::SetUp();
        writeTextFile(projectDir_ / "BAKERY.HPJ", "[OPTIONS]\nTITLE=Ovenbird\n");
        writeTextFile(projectDir_ / "topics.txt", kTopics);
        writeTextFile(projectDir_ / "texts.txt", kTexts);
        writeTextFile(projectDir_ / "steps.txt",
                      "# the bakery's map and keywords\n"
                      "map " +
                          project_ + " " + (projectDir_ / "topics.txt").string() + "\n" +
                          "keywords " + (projectDir_ / "BAKERY.KEY").string() + " " +
                          (projectDir_ / "texts.txt").string() + " --exclude=\"the and\"\n");
        const FinishedRun authored = runToEnd({"--script", (projectDir_ / "steps.txt").string()});
        ASSERT_EQ(authored.status, 0);
        ASSERT_EQ(authored.lines, (Lines{"map: 5 topics appended to " + project_,
                                         "keywords: the texts of 5 topics written to " +
                                             (projectDir_ / "BAKERY.KEY").string()}));
    }

    void TearDown() override {
        TrackerSystemTest::TearDown();
        endTrackers();
    }

    // A tracker the word processor started is no child of the test: it is
    // closed, or else ended by its process (it holds the test's output).
    void endTrackers() {
        for (const auto& line : deskctlLines({"windows"})) {
            if (!contains(line, " TrackerMain "))
                continue;
            const std::string hwnd = line.substr(0, line.find(' '));
            std::istringstream owner(line.substr(line.rfind('"') + 1));
            std::string module;
            pid_t pid = 0;
            owner >> module >> pid;
            (void)runDeskctl({"close", hwnd});
            if (!waitUntil([&] { return deskctlLine({"title", hwnd}).empty(); }, 5s) && pid > 0)
                ::kill(pid, SIGKILL);
        }
    }

    // A run that needs no user: its status and printed lines.
    FinishedRun runToEnd(const Lines& args) {
        ChildProcess wordproc(builtProgram("wordproc"), args);
        FinishedRun run;
        while (const auto line = wordproc.readLine(20s))
            run.lines.push_back(*line);
        run.status = wordproc.wait(5s).value_or(-1);
        return run;
    }

    // The tracker's title search shows the phrase the word processor handed
    // over; the user runs it and gets the results window.
    std::string searchPhrase(const std::string& phrase) {
        const std::string dialog = dialogNamed("Search for Title Headings");
        EXPECT_FALSE(dialog.empty()) << phrase;
        EXPECT_EQ(deskctlLine({"text", dialog + ":101"}), phrase);
        EXPECT_EQ(runDeskctl({"press", dialog + ":1"}).status, 0);
        EXPECT_TRUE(waitUntil([&] { return deskctlLine({"find", "Dialog"}).empty(); }, 10s));
        const std::string results = windowOf("TrackerChild");
        EXPECT_FALSE(results.empty()) << phrase;
        EXPECT_EQ(runDeskctl({"focus", results}).status, 0);
        return results;
    }
};

// The processor time a process has used so far, user and system, in clock ticks.
long cpuTicks(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the program's name, which is in parentheses: the
    // 12th and 13th of them are utime and stime.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long utime = 0;
    long stime = 0;
    for (int i = 1; i <= 13 && fields >> field; ++i) {
        if (i == 12)
            utime = std::stol(field);
        if (i == 13)
            stime = std::stol(field);
    }
    return utime + stime;
}

TEST_F(WordProcessorTest, APickMadeWithEnterInTheTrackerReachesTheWordProcessor) {
    ChildProcess& wordproc = start("wordproc", {"goto", project_});
    const std::string outline = windowOf("TrackerMain");
    ASSERT_FALSE(outline.empty());
    EXPECT_TRUE(paintShows(outline, "The oven log")) << "the authored map, loaded";
    EXPECT_FALSE(windowOf("OpusApp").empty());

    // The authored keywords, loaded: the word search lists them.
    ASSERT_EQ(runDeskctl({"key", outline, "W", "--post"}).status, 0);
    const std::string words = dialogNamed("Search Dialog");
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(deskctlLines({"items", words + ":102"}), kKeywordsSorted);
    ASSERT_EQ(runDeskctl({"press", words + ":2"}).status, 0);

    // A key sent before the tracker has taken the viewer's report of the
    // first topic would be undone by it.
    EXPECT_TRUE(waitUntil([&] { return callLibrary({"pending"}) == "pending 0"; }, 10s));
    // Waiting for the pick, the word processor sleeps between its questions.
    const long before = cpuTicks(wordproc.pid());
    std::this_thread::sleep_for(1s);
    EXPECT_LT(cpuTicks(wordproc.pid()) - before, ::sysconf(_SC_CLK_TCK) / 5)
        << "a second of polling took more than a fifth of a second of processor time";
    ASSERT_EQ(runDeskctl({"key", outline, "Down"}).status, 0);
    ASSERT_EQ(runDeskctl({"key", outline, "Enter"}).status, 0);
    EXPECT_EQ(wordproc.readLine(10s), "top00000011");
    EXPECT_EQ(wordproc.wait(10s), 0);
}

TEST_F(WordProcessorTest, ASecondPickClosesTheRunningTrackerAndClosingTheNewOneAnswersMinus2) {
    ChildProcess& first = start("wordproc", {"goto", project_});
    const std::string outline = windowOf("TrackerMain");
    ASSERT_FALSE(outline.empty());
    ASSERT_EQ(runDeskctl({"key", outline, "Enter"}).status, 0);
    EXPECT_EQ(first.readLine(10s), "top00000000");
    EXPECT_EQ(first.wait(10s), 0);

    ChildProcess& second = start("wordproc", {"goto", project_});
    const auto clash = messageBoxHolding("I'll have to terminate the previous instance of Tracker");
    ASSERT_TRUE(clash.has_value());
    EXPECT_TRUE(contains(*clash, "\"Application Clash\""));
    ASSERT_EQ(runDeskctl({"answer", clash->substr(0, clash->find(' ')), "OK"}).status, 0);
    std::string next;
    ASSERT_TRUE(waitUntil(
        [&] {
            next = deskctlLine({"find", "TrackerMain"});
            return !next.empty() && next != outline;
        },
        10s));
    ASSERT_EQ(runDeskctl({"close", next}).status, 0);
    EXPECT_EQ(second.readLine(10s), "-2");
    EXPECT_EQ(second.wait(10s), 3);
}

TEST_F(WordProcessorTest, ACrossReferenceRunHandsBackTheAcceptedListAndSkipsTheSkippedPhrase) {
    ChildProcess& wordproc = start("wordproc", {"xref", project_, "recipe", "oven"});
    const std::string first = searchPhrase("recipe");
    ASSERT_FALSE(first.empty());
    ASSERT_EQ(runDeskctl({"key", first, "Enter", "--post"}).status, 0);
    const std::string comment = dialogNamed("Comment Text");
    ASSERT_FALSE(comment.empty());
    ASSERT_EQ(runDeskctl({"settext", comment + ":101", "see the card index"}).status, 0);
    ASSERT_EQ(runDeskctl({"press", comment + ":1"}).status, 0);
    ASSERT_EQ(runDeskctl({"command", first, std::to_string(cmd::Quit)}).status, 0); // Accept

    EXPECT_EQ(wordproc.readLine(10s), "\"recipe\": 2");
    EXPECT_EQ(wordproc.readLine(10s), "top00000011\tThe recipe library\tsee the card index");
    EXPECT_EQ(wordproc.readLine(10s), "top00000022\tRecipe cards\t");

    const std::string second = searchPhrase("oven");
    ASSERT_FALSE(second.empty());
    ASSERT_EQ(runDeskctl({"key", second, "Escape"}).status, 0); // Skip to Next Phrase
    EXPECT_EQ(wordproc.readLine(10s), "\"oven\": 0");
    EXPECT_EQ(wordproc.wait(10s), 0);
}

TEST_F(WordProcessorTest, AbortingFromTheTrackerEndsTheWordProcessorsPollWithMinus2) {
    ChildProcess& wordproc = start("wordproc", {"xref", project_, "recipe", "oven"});
    const std::string results = searchPhrase("recipe");
    ASSERT_FALSE(results.empty());
    ASSERT_EQ(runDeskctl({"key", results, "Ctrl+B"}).status, 0); // Abort Operation
    EXPECT_EQ(wordproc.readLine(10s), "\"recipe\": -2");
    EXPECT_EQ(wordproc.wait(10s), 3);
    EXPECT_TRUE(waitUntil([&] { return deskctlLine({"find", "TrackerMain"}).empty(); }, 10s));
}

} // namespace
} // namespace pathwise::testing
