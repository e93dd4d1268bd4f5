// The commands that load a help project after start-up: 50 (follow the file
// the viewer registered), 3 (open another file) and 100 (reopen the one
// tracked before), with the recent-file item, the "LastOpenFile" key and the
// project's start-up macro. Real project files, a recording outline.

#include "HeadlessRecords.h"
#include "LargeProject.h"
#include "RecordingOutline.h"
#include "TempDir.h"
#include "TextFiles.h"
#include "TrackerCommands.h"
#include "outline/StartModes.h"
#include "profile/WinIni.h"
#include "window/AnswerScript.h"
#include "window/Application.h"
#include "window/HeadlessHost.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace pathwise::tracker {
namespace {

using namespace window;

// Each of the `topics` lines holds a context name, a tab, the topic number, a tab and a ";Topic n"
// comment, ending in CRLF. mapOf(2), for example, gives entries for topics 0 and 1, and the tests
// check TopicCount against the count passed in.
std::string mapOf(int topics) {
    std::string map = "[MAP]\r\n";
    for (int t = 0; t < topics; ++t)
        map += "topic" + std::to_string(t) + "xxxx\t" + std::to_string(t) + "\t;Topic " +
               std::to_string(t) + "\r\n";
    return map;
}

// The text of a message box.
std::string textOf(const Dialog& box) {
    // The message is the control with id -1 in the box's template; a box without one yields an
    // empty string, so a comparison fails instead of dereferencing null.
    const ControlTemplate* text = box.dialogTemplate().findControl(-1);
    return text != nullptr ? text->text : std::string();
}

// Only .HPJ files are written, yet the tests load the matching .HLP paths, so the loader reads
// each project from its sibling .HPJ. MISSING.HLP and gone.hlp have no project on purpose.
class StartupCommandsTest : public RecordingOutlineTest {
protected:
    void SetUp() override {
        // A box the test forgot to answer fails the test instead of hanging it.
        ::setenv("PATHWISE_MODAL_TIMEOUT_MS", "3000", 1);
        // GUIDE alone has a [LODESTAR] AutoexecMacro, so only loading it runs History(). The three
        // projects have 4, 2 and 3 topics, so TopicCount tells which table is loaded.
        testing::writeTextFile(settings_ / "GUIDE.HPJ",
                               "[OPTIONS]\r\n\r\n" + mapOf(4) +
                                   "\r\n[LODESTAR]\r\nAutoexecMacro=History()\r\n");
        testing::writeTextFile(settings_ / "OTHER.HPJ", mapOf(2));
        testing::writeTextFile(settings_ / "LODESTAR.HPJ", mapOf(3));
        guide_ = (settings_ / "GUIDE.HLP").string();
        other_ = (settings_ / "OTHER.HLP").string();
        // SetUp ends with a plain-mode window; tests needing another mode call start again.
        start(StartModes{});
    }

    void start(StartModes modes) {
        openWindow(modes);
        // Set after opening so that command 50 takes its first-activation path: it loads the file,
        // shows topic 0 and runs the macro.
        window_->tracker.FirstActivation = true;
    }

    // Command 50 with the viewer having registered `file`.
    void resynchronise(const std::string& file) {
        // RegisteredHelpFile returns this to command 50; an empty string gives the
        // nothing-registered case.
        window_->registered = file;
        command(cmd::Resynchronise);
    }

    std::string title() const { return window_->title(); }
    const ProjectFiles& files() const { return project_->Files; }
    // The key is read back from the WIN.INI in the test's own settings folder, defaulting to
    // empty.
    std::string lastOpenFile() {
        return profile::getProfileString("LODESTAR", "LastOpenFile", "", 4096);
    }

    // The texts of the File popup's items with command 100.
    std::vector<std::string> recentItems() {
        std::vector<std::string> texts;
        // Only the menu bar's first popup is searched; a missing bar or popup gives an empty list
        // instead of a crash.
        if (Menu* bar = window_->menu(); bar != nullptr && bar->popupAt(0) != nullptr)
            for (const MenuItem& item : bar->popupAt(0)->items())
                if (item.command == cmd::ReopenFile)
                    texts.push_back(item.text);
        return texts;
    }

    std::string guide_, other_;
};

// ---- command 50 ---------------------------------------------------------------

TEST_F(StartupCommandsTest, TheFirstActivationLoadsShowsRunsTheMacroAndOffersTheFile) {
    resynchronise(guide_);
    EXPECT_EQ(title(), "Tracker: GUIDE.HLP");
    EXPECT_EQ(project_->Table.TopicCount, 4);
    // The secondary file is the loaded path with ">second" appended.
    EXPECT_EQ(files().SecondaryHelpFileName, guide_ + ">second");
    EXPECT_EQ(window_->shown, Topics{0});
    EXPECT_EQ(window_->macros, std::vector<std::string>{"History()"});
    EXPECT_EQ(window_->MacroText, "History()");
    // With no earlier session in the key, the recent item offers the file just loaded, numbered
    // "&1 ".
    EXPECT_EQ(recentItems(), std::vector<std::string>{"&1 " + guide_});
    EXPECT_EQ(window_->LastOpenFile, guide_);
    EXPECT_EQ(lastOpenFile(), guide_);
    EXPECT_FALSE(window_->tracker.FirstActivation);
}

TEST_F(StartupCommandsTest, TheRecentItemOffersTheFileOfTheLastSession) {
    profile::writeProfileString("LODESTAR", "LastOpenFile", other_);
    resynchronise(guide_);
    // The recent item and LastOpenFile keep the last session's file, while the key is overwritten
    // with the file loaded now, ready for the next session.
    EXPECT_EQ(recentItems(), std::vector<std::string>{"&1 " + other_});
    EXPECT_EQ(window_->LastOpenFile, other_);
    EXPECT_EQ(lastOpenFile(), guide_);
}

TEST_F(StartupCommandsTest, TheLastSessionsFileIsOfferedWholeHoweverDeepItsFolder) {
    const std::string deep =
        "/home/someone/projects/manuals/2026/winter-release/help/sources/GUIDE.HLP";
    // This keeps the path long enough for the check to show that the item is not shortened.
    ASSERT_GT(deep.size(), 49u);
    profile::writeProfileString("LODESTAR", "LastOpenFile", deep);
    resynchronise(guide_);
    EXPECT_EQ(recentItems(), std::vector<std::string>{"&1 " + deep});
    EXPECT_EQ(window_->LastOpenFile, deep);
}

TEST_F(StartupCommandsTest, WithoutAStartUpMacroNothingRuns) {
    resynchronise(other_);
    EXPECT_TRUE(window_->macros.empty());
    EXPECT_EQ(window_->MacroText, "");
}

TEST_F(StartupCommandsTest, TheSameFileInOtherLetterCaseOnlyFollowsTheViewer) {
    resynchronise(guide_);
    // The title is edited in memory to prove below that the table is not read again.
    project_->Table.Topics[1].Title = "kept in memory";
    window_->lastReported = 2;
    std::string sameInCapitals = guide_;
    std::transform(sameInCapitals.begin(), sameInCapitals.end(), sameInCapitals.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // The same path in capitals counts as the same file: only the selection follows the viewer's
    // last report (2). No topic is shown, no macro runs, the recent list is unchanged and no box
    // appears.
    resynchronise(sameInCapitals);
    EXPECT_EQ(project_->Table.Topics[1].Title, "kept in memory"); // not read again
    EXPECT_EQ(project_->Table.Selection, 2);
    EXPECT_EQ(window_->shown, Topics{0}); // no document window to replace
    EXPECT_EQ(window_->macros.size(), 1u);
    EXPECT_EQ(recentItems().size(), 1u);
    EXPECT_TRUE(pathwise::testing::answers(*app_).shown().empty());
}

TEST_F(StartupCommandsTest, TheTrackersOwnHelpFileNeverReplacesTheTrackedOne) {
    resynchronise(guide_);
    // Once a file is tracked, the tracker's own help file leaves both file names, the table and
    // the title unchanged.
    resynchronise((settings_ / "LODESTAR.HLP").string());
    EXPECT_EQ(files().HelpFileName, guide_);
    EXPECT_EQ(files().SecondaryHelpFileName, guide_ + ">second");
    EXPECT_EQ(project_->Table.TopicCount, 4);
    EXPECT_EQ(title(), "Tracker: GUIDE.HLP");
}

TEST_F(StartupCommandsTest, AtTheFirstActivationTheTrackersOwnHelpFileLoadsLikeAnyOther) {
    // At the first activation the same file loads normally, giving its 3 topics.
    resynchronise((settings_ / "LODESTAR.HLP").string());
    EXPECT_EQ(title(), "Tracker: LODESTAR.HLP");
    EXPECT_EQ(project_->Table.TopicCount, 3);
}

TEST_F(StartupCommandsTest, AMissingProjectKeepsTheTableAndMinimisesTheOutline) {
    resynchronise(guide_);
    std::vector<std::string> texts;
    std::vector<Hwnd> owners;
    const auto keep = [&](Dialog& box) {
        texts.push_back(textOf(box));
        owners.push_back(box.owner());
    };
    // The two scripted answers are used in order: first the loader's box, then the command's box.
    pathwise::testing::answers(*app_).answer("", IDOK, keep);                    // the loader's own
    pathwise::testing::answers(*app_).answer("File Access Failure", IDOK, keep); // the command's
    resynchronise((settings_ / "MISSING.HLP").string());
    // Zero pending means both boxes appeared and were answered.
    EXPECT_EQ(pathwise::testing::answers(*app_).pending(), 0u);
    EXPECT_EQ(pathwise::testing::answers(*app_).shown().back(), "File Access Failure");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1], "Unable to display heading titles");
    // The loader's box has owner 0, while the command's box is owned by the outline.
    EXPECT_EQ(owners, (std::vector<Hwnd>{0, window_->hwnd()})) << "the loader's box has no owner";
    EXPECT_TRUE(window_->minimised());
    // The 4-topic table from GUIDE survives the failed load.
    EXPECT_EQ(project_->Table.TopicCount, 4);
}

// The viewer could not open the file it was started on, so nothing has
// registered: the user is told once, and the outline tracks nothing.
TEST_F(StartupCommandsTest, NothingRegisteredIsSaidOnce) {
    std::string text;
    pathwise::testing::answers(*app_).answer("Pathwise", IDOK,
                                             [&](Dialog& box) { text = textOf(box); });
    resynchronise("");
    EXPECT_EQ(text, "No help file to load");
    // A second empty registration shows no new box, so shown() still lists the one from the first.
    resynchronise("");
    EXPECT_EQ(pathwise::testing::answers(*app_).shown(), std::vector<std::string>{"Pathwise"});
    EXPECT_EQ(project_->Table.TopicCount, 0);
    // FirstActivation stays set, so the later GUIDE registration still loads as a first
    // activation.
    EXPECT_TRUE(window_->tracker.FirstActivation);
    resynchronise(guide_);
    EXPECT_EQ(title(), "Tracker: GUIDE.HLP");
}

TEST_F(StartupCommandsTest, TheWordProcessorModesIgnoreIt) {
    for (const StartModes modes :
         {StartModes{.CrossRefMode = true}, StartModes{.GoToMode = true}}) {
        // start() opens a fresh window per mode and sets FirstActivation again, so each pass
        // begins alike.
        start(modes);
        resynchronise(guide_);
        EXPECT_EQ(project_->Table.TopicCount, 0);
        EXPECT_TRUE(window_->tracker.FirstActivation);
        EXPECT_TRUE(recentItems().empty());
    }
}

// ---- commands 3 and 100 ---------------------------------------------------------

TEST_F(StartupCommandsTest, CancellingTheFileDialogStillOffersTheCurrentFile) {
    profile::writeProfileString("LODESTAR", "LastOpenFile", other_);
    resynchronise(guide_);
    // An empty OpenFileResult is a cancelled dialog.
    pathwise::testing::answers(*app_).answerOpenFile(OpenFileResult{});
    command(cmd::OpenAnotherFile);
    // Although the key held OTHER, cancelling leaves the item, field and key all naming the
    // current GUIDE. Nothing loads, no box appears and no contents are shown.
    EXPECT_EQ(recentItems(), std::vector<std::string>{"&1 " + guide_});
    EXPECT_EQ(window_->LastOpenFile, guide_);
    EXPECT_EQ(lastOpenFile(), guide_);
    EXPECT_EQ(files().HelpFileName, guide_);
    EXPECT_TRUE(pathwise::testing::answers(*app_).shown().empty());
    EXPECT_TRUE(window_->contents.empty());
}

TEST_F(StartupCommandsTest, AFailingFileDialogIsTold) {
    resynchronise(guide_);
    // A failed result with an error code shows one "ERROR" box and keeps the tracked file.
    pathwise::testing::answers(*app_).answerOpenFile(
        OpenFileResult{.ok = false, .path = {}, .errorCode = 0x3002});
    std::string text;
    pathwise::testing::answers(*app_).answer("ERROR", IDOK,
                                             [&](Dialog& box) { text = textOf(box); });
    command(cmd::OpenAnotherFile);
    EXPECT_EQ(pathwise::testing::answers(*app_).shown(), std::vector<std::string>{"ERROR"});
    EXPECT_EQ(text, "Cannot open dialog");
    EXPECT_EQ(files().HelpFileName, guide_);
}

TEST_F(StartupCommandsTest, AChosenFileIsLoadedAndItsContentsShown) {
    resynchronise(guide_);
    pathwise::testing::answers(*app_).answerOpenFile(
        OpenFileResult{.ok = true, .path = other_, .errorCode = 0});
    command(cmd::OpenAnotherFile);
    EXPECT_EQ(title(), "Tracker: OTHER.HLP");
    EXPECT_EQ(project_->Table.TopicCount, 2);
    EXPECT_EQ(files().SecondaryHelpFileName, other_ + ">second");
    // In plain mode the viewer shows the chosen file's contents once. The recent item becomes the
    // file left behind, and FileReopened stays false.
    EXPECT_EQ(window_->contents, std::vector<std::string>{other_});
    EXPECT_EQ(recentItems(), std::vector<std::string>{"&1 " + guide_});
    EXPECT_FALSE(window_->tracker.FileReopened);
}

TEST_F(StartupCommandsTest, InCrossReferenceModeAnotherFileIsMarkedReopenedNotShown) {
    start(StartModes{.CrossRefMode = true});
    // Set directly because command 50 loads nothing in this mode.
    project_->Files.HelpFileName = guide_;
    pathwise::testing::answers(*app_).answerOpenFile(
        OpenFileResult{.ok = true, .path = other_, .errorCode = 0});
    command(cmd::OpenAnotherFile);
    EXPECT_EQ(project_->Table.TopicCount, 2);
    // In cross-reference mode the load is marked by FileReopened instead of showing contents.
    EXPECT_TRUE(window_->tracker.FileReopened);
    EXPECT_TRUE(window_->contents.empty());
}

TEST_F(StartupCommandsTest, ReopeningTwiceReturnsToTheFirstFile) {
    profile::writeProfileString("LODESTAR", "LastOpenFile", other_);
    resynchronise(guide_);
    // The first reopen loads OTHER and swaps the recent item to GUIDE; the key matches the recent
    // item after each reopen.
    command(cmd::ReopenFile);
    EXPECT_EQ(title(), "Tracker: OTHER.HLP");
    EXPECT_EQ(recentItems(), std::vector<std::string>{"&1 " + guide_});
    EXPECT_EQ(lastOpenFile(), guide_);
    command(cmd::ReopenFile);
    EXPECT_EQ(title(), "Tracker: GUIDE.HLP");
    EXPECT_EQ(recentItems(), std::vector<std::string>{"&1 " + other_});
    EXPECT_EQ(lastOpenFile(), other_);
    // Each reopen asks the viewer for the contents of the file it loaded: first OTHER, then GUIDE.
    EXPECT_EQ(window_->contents, (std::vector<std::string>{other_, guide_}));
}

TEST_F(StartupCommandsTest, ReopeningAMissingProjectEmptiesTheOutlineUnderItsName) {
    profile::writeProfileString("LODESTAR", "LastOpenFile", (settings_ / "gone.hlp").string());
    resynchronise(guide_);
    pathwise::testing::answers(*app_).answer("", IDOK); // the loader's message
    command(cmd::ReopenFile);
    // Unlike a failed command 50, a failed reopen empties the table and still titles the outline
    // with the missing file's name in capitals.
    EXPECT_EQ(project_->Table.TopicCount, 0);
    EXPECT_EQ(title(), "Tracker: GONE.HLP");
    EXPECT_EQ(window_->contents, std::vector<std::string>{(settings_ / "gone.hlp").string()});
}

// A load handles no messages: what is posted to the outline while the
// largest project loads runs after the load, on the new table.
TEST_F(StartupCommandsTest, WhatArrivesDuringALoadRunsAfterIt) {
    resynchronise(guide_);
    // Writes the large project and points LastOpenFile at it, so the reopen below loads it.
    window_->LastOpenFile = tools::WriteLargeProject(settings_ / "large").string();
    // Cleared so that only the commands of this test's reopen count.
    window_->commands.clear();
    // LastTopic is posted before the reopen, so it waits in the queue while the load runs.
    ASSERT_TRUE(app_->post(window_->hwnd(), WM_COMMAND, cmd::LastTopic));
    command(cmd::ReopenFile);
    // Only the reopen reached dispatch, so nothing posted ran during the load.
    EXPECT_EQ(window_->commands, std::vector<int>{cmd::ReopenFile}) << "a command ran in the load";
    EXPECT_EQ(project_->Table.TopicCount, 900);
    app_->yield();
    EXPECT_EQ(window_->commands, (std::vector<int>{cmd::ReopenFile, cmd::LastTopic}));
    // After yield, LastTopic runs on the new 900-topic table and selects its last topic, 899.
    EXPECT_EQ(project_->Table.Selection, 899);
}

} // namespace
} // namespace pathwise::tracker
