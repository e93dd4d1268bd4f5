// The tracker program from its command line: the start modes, the help
// viewer it starts, the hand-over to a tracker that already runs, and the
// commands that load a project.

#include "TrackerCommands.h"
#include "TrackerSystem.h"

#include <algorithm>
#include <iomanip>

namespace pathwise::testing {
namespace {

class StartupTest : public TrackerSystemTest {};

TEST_F(StartupTest, ANormalStartLoadsTheHelpFileTheViewerRegistered) {
    startViewerOnDemo();
    const std::string outline = startFirstTracker();
    const Lines paint = deskctlLines({"paint", outline});
    EXPECT_FALSE(paint.empty());
}

// A program that sees the viewer's window finds the viewer's help file
// registered with the library (and named in the title, which changes with
// the registration): the window shows only once the file is open, however
// long its sources take to read (here about 16 MB of topics).
TEST_F(StartupTest, TheViewersWindowShowsOnlyOnceItsHelpFileIsRegistered) {
    const auto folder = settings_.path() / "big";
    std::filesystem::create_directory(folder);
    writeTextFile(folder / "BIG.HLP", "stands in for the compiled file\n");
    writeTextFile(folder / "BIG.HPJ", "[OPTIONS]\r\nTITLE=Big\r\n[FILES]\r\nBIG.RTF\r\n"
                                      "[MAP]\r\ntop00000000\t0\t;Topic 0\r\n");
    std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\n";
    for (int topic = 0; rtf.size() < 16'000'000; ++topic)
        rtf += "#{\\footnote top0000000" + std::to_string(topic) + "}${\\footnote Topic " +
               std::to_string(topic) + "}\\pard " + std::string(2000, 'x') + "\\par\\page\n";
    writeTextFile(folder / "BIG.RTF", rtf + "}");

    start("winhelp", {(folder / "BIG.HLP").string()});
    std::string viewer;
    ASSERT_TRUE(waitUntil(
        [&] {
            return !(viewer = deskctlLine({"find", "MS_WINHELP"})).empty();
        },
        60s));
    // The title names the file from the moment the file is registered.
    EXPECT_TRUE(contains(deskctlLine({"title", viewer}), "BIG.HLP"));
}

// The desktop knows the tracker by its application's name; other programs
// go by their module names.
TEST_F(StartupTest, TheDesktopKnowsTheTrackerByItsName) {
    startViewerOnDemo();
    (void)startFirstTracker();
    Lines names;
    for (const auto& line : deskctlLines({"programs"}))
        if (!line.starts_with("DESKCTL ") && !line.starts_with("LODECALLER "))
            names.push_back(line.substr(0, line.find(' ')) + line.substr(line.find(" \"")));
    EXPECT_EQ(names, (Lines{"WINHELP \"WINHELP\"", "PATHWISE \"Pathwise: WinHelp extension\""}));
}

TEST_F(StartupTest, TheFirstActivationRunsTheStartUpMacroAndOffersTheLastFile) {
    // A copy of the demo whose project runs the history macro at start-up.
    const auto demo = settings_.path() / "demo";
    std::filesystem::copy(DEMO_DIR, demo);
    std::string project = readTextFile(demo / "DEMO.HPJ");
    const auto section = project.find("[LODESTAR]");
    ASSERT_NE(section, std::string::npos);
    project.insert(project.find('\n', section) + 1, "AutoexecMacro=History()\n");
    writeTextFile(demo / "DEMO.HPJ", project);
    writeWinIni("LastOpenFile=" + kTrackerHelp + "\n");

    startViewerOnDemo((demo / "DEMO.HLP").string());
    const std::string outline = startFirstTracker();
    EXPECT_FALSE(windowOf("MS_WIN_PATH").empty()) << "the macro ran in the viewer";
    EXPECT_EQ(menuLine(outline, "item 100"), "  item 100 \"&1 " + kTrackerHelp + "\"");
    EXPECT_TRUE(contains(menuLine(outline, "item 143"), "checked"));
    EXPECT_TRUE(contains(readTextFile(settings_.path() / "WIN.INI"),
                         "LastOpenFile=" + (demo / "DEMO.HLP").string()));

    // The offered file is opened, and the viewer shows its contents.
    ASSERT_EQ(runDeskctl({"command", outline, std::to_string(cmd::ReopenFile)}).status, 0);
    EXPECT_TRUE(titleBecomes(outline, "Tracker: LODESTAR.HLP"));
    const std::string viewer = windowOf("MS_WINHELP");
    EXPECT_TRUE(waitUntil(
        [&] {
            return contains(deskctlLine({"title", viewer}), "LODESTAR");
        },
        10s))
        << deskctlLine({"title", viewer});
    EXPECT_TRUE(waitUntil(
        [&] {
            return menuLine(outline, "item 100") ==
                   "  item 100 \"&1 " + (demo / "DEMO.HLP").string() + "\"";
        },
        10s));
}

TEST_F(StartupTest, UseColoursOffInWinIniLeavesItsItemUnmarked) {
    writeWinIni("UseColours=0\n");
    startViewerOnDemo();
    const std::string outline = startFirstTracker();
    const std::string item = menuLine(outline, "item 143");
    EXPECT_FALSE(item.empty());
    EXPECT_FALSE(contains(item, "checked")) << item;
}

TEST_F(StartupTest, TheSameFileInOtherLetterCaseOnlyResynchronises) {
    startViewerOnDemo();
    const std::string outline = startFirstTracker();
    // Loading it would fail: no such folder on a case-sensitive system.
    ASSERT_EQ(callLibrary({"register", upper(kDemo)}), "register 0");
    resynchronise(outline);
    EXPECT_TRUE(deskctlLines({"msgboxes"}).empty());
    EXPECT_EQ(deskctlLine({"title", outline}), "Tracker: DEMO.HLP");
    EXPECT_FALSE(contains(stateOf(outline), "minimised"));
}

TEST_F(StartupTest, TheTrackersOwnHelpFileDoesNotReplaceTheTrackedOne) {
    startViewerOnDemo();
    const std::string outline = startFirstTracker();
    ASSERT_EQ(runDeskctl({"command", outline, std::to_string(cmd::Overview)}).status,
              0); // overview of the tracker
    ASSERT_TRUE(waitUntil([&] { return contains(callLibrary({"hfname"}), "LODESTAR.HLP"); }, 10s));
    resynchronise(outline);
    EXPECT_EQ(deskctlLine({"title", outline}), "Tracker: DEMO.HLP");
    EXPECT_TRUE(deskctlLines({"msgboxes"}).empty());
}

TEST_F(StartupTest, AtTheFirstActivationTheTrackersOwnHelpFileIsTracked) {
    startViewerOnDemo(kTrackerHelp);
    start("pathwise", {});
    EXPECT_TRUE(titleBecomes(windowOf("TrackerMain"), "Tracker: LODESTAR.HLP"));
}

TEST_F(StartupTest, ClosingACompanionTrackerReleasesTheHelpFilesAndSignalsThree) {
    // Keeps the library's shared state alive between the programs.
    ChildProcess& holder = start("lodestar_caller", {"select", "wait"});
    ASSERT_TRUE(holder.expect("wait").has_value());
    for (const std::string mode : {"winword", "wfwgoto"}) {
        startViewerOnDemo();
        ASSERT_EQ(callLibrary({"signal", "0"}), "signal 0");
        ChildProcess& tracker = start("pathwise", {mode});
        const std::string outline = windowOf("TrackerMain");
        ASSERT_FALSE(outline.empty()) << mode;
        ASSERT_EQ(runDeskctl({"close", outline}).status, 0);
        EXPECT_EQ(tracker.wait(10s), std::optional<int>(0)) << mode;
        EXPECT_TRUE(waitUntil(
            [&] {
                return deskctlLine({"find", "MS_WINHELP"}).empty();
            },
            10s))
            << mode << ": the viewer let the file go";
        EXPECT_EQ(callLibrary({"signalstate"}), "signalstate 3") << mode;
    }
}

TEST_F(StartupTest, TheAboutBoxIsCentredOnTheDesktopWithTheLogo) {
    startViewerOnDemo();
    const std::string outline = startFirstTracker();
    ASSERT_EQ(runDeskctl({"command", outline, std::to_string(cmd::About)}).status, 0);
    const std::string about = windowOf("Dialog");
    ASSERT_FALSE(about.empty());
    EXPECT_EQ(deskctlLine({"title", about}), "About Pathwise");
    EXPECT_TRUE(waitUntil([&] { return contains(stateOf(about), "visible"); }, 10s));
    const Lines paint = deskctlLines({"paint", about});
    EXPECT_NE(std::find(paint.begin(), paint.end(), "bitmap 80 5 200 100 \"PWS_LOGO\""),
              paint.end());
    // Centred on the 1024 x 768 desktop.
    std::istringstream fields(stateOf(about));
    std::string hwnd, className, title, rect;
    fields >> hwnd >> className >> std::quoted(title) >> rect >> rect >> rect;
    int left = 0, top = 0, right = 0, bottom = 0;
    char comma = 0;
    std::istringstream(rect) >> left >> comma >> top >> comma >> right >> comma >> bottom;
    EXPECT_EQ(left, 1024 / 2 - (right - left) / 2) << rect;
    EXPECT_EQ(top, 768 / 2 - (bottom - top) / 2) << rect;
    ASSERT_EQ(runDeskctl({"press", about + ":1"}).status, 0);
    EXPECT_TRUE(waitUntil([&] { return deskctlLine({"find", "Dialog"}).empty(); }, 10s));
}

TEST_F(StartupTest, WithoutViewerAndWithoutFileTheTrackerSaysSoAndStillStarts) {
    start("pathwise", {});
    const auto box = messageBoxHolding("No help file to load");
    ASSERT_TRUE(box.has_value());
    EXPECT_TRUE(contains(*box, "\"Pathwise\"")) << *box;
    (void)runDeskctl({"answer", box->substr(0, box->find(' ')), "OK"});
    const std::string outline = windowOf("TrackerMain");
    EXPECT_FALSE(outline.empty());
    resynchronise(outline); // the first command 50 has run by the time this one has
    EXPECT_TRUE(deskctlLines({"msgboxes"}).empty()) << "told twice";
}

// The README's "pathwise FILE.HLP" on an empty desktop: the tracker starts
// the viewer on the file and follows it from its first load.
TEST_F(StartupTest, AFileNameOnTheCommandLineStartsTheViewerAndTheOutlineFollowsIt) {
    start("pathwise", {kDemo});
    const std::string outline = windowOf("TrackerMain");
    ASSERT_FALSE(outline.empty());
    EXPECT_TRUE(titleBecomes(outline, "Tracker: DEMO.HLP"));
    EXPECT_TRUE(paintShows(windowOf("MS_WINHELP"), "Ovenbird Bakery Planner Help"));
    EXPECT_TRUE(paintShows(outline, "Ovenbird Bakery Planner Help"));
}

// The viewer cannot open the file named: it says so itself, and the tracker
// tells that there is no help file to follow instead of waiting for one.
TEST_F(StartupTest, AFileTheViewerCannotOpenIsSaidAndNothingHangs) {
    start("pathwise", {(settings_.path() / "MISSING.HLP").string()});
    const auto viewerBox = messageBoxHolding("Cannot find the help file");
    ASSERT_TRUE(viewerBox.has_value());
    const auto trackerBox = messageBoxHolding("No help file to load");
    ASSERT_TRUE(trackerBox.has_value());
    EXPECT_TRUE(contains(*trackerBox, "\"Pathwise\"")) << *trackerBox;
    EXPECT_EQ(deskctlLine({"title", windowOf("TrackerMain")}), "");
}

TEST_F(StartupTest, MinimiseStartsTheOutlineMinimised) {
    startViewerOnDemo();
    const std::string outline = startFirstTracker({"MINIMISE"});
    EXPECT_TRUE(waitUntil([&] { return contains(stateOf(outline), "minimised"); }, 10s))
        << stateOf(outline);
}

TEST_F(StartupTest, ASecondStartHandsOverAndTheFirstTrackerShowsItsWindow) {
    startViewerOnDemo();
    const std::string outline = startFirstTracker({"minimise"});
    ASSERT_TRUE(waitUntil([&] { return contains(stateOf(outline), "minimised"); }, 10s));
    ChildProcess& second = start("pathwise", {});
    EXPECT_EQ(second.wait(10s), std::optional<int>(1));
    EXPECT_TRUE(waitUntil([&] { return !contains(stateOf(outline), "minimised"); }, 10s))
        << stateOf(outline);
    EXPECT_EQ(deskctlLine({"find", "TrackerMain"}), outline);
}

TEST_F(StartupTest, ASecondMinimisedStartResynchronisesWithoutShowingTheWindow) {
    // A second help file the viewer registers: a copy of the demo.
    std::filesystem::copy_file(std::string(DEMO_DIR) + "/DEMO.HPJ", settings_.path() / "GUIDE.HPJ");
    writeTextFile(settings_.path() / "GUIDE.HLP", readTextFile(kDemo));
    startViewerOnDemo();
    const std::string outline = startFirstTracker({"minimise"});
    ASSERT_TRUE(waitUntil([&] { return contains(stateOf(outline), "minimised"); }, 10s));
    ASSERT_EQ(callLibrary({"register", (settings_.path() / "GUIDE.HLP").string()}), "register 0");
    ChildProcess& second = start("pathwise", {"minimise"});
    EXPECT_EQ(second.wait(10s), std::optional<int>(1));
    EXPECT_TRUE(titleBecomes(outline, "Tracker: GUIDE.HLP"));
    EXPECT_TRUE(contains(stateOf(outline), "minimised")) << stateOf(outline);
}

TEST_F(StartupTest, AnActiveSecondaryHelpWindowIsClosedInsteadOfStarting) {
    startViewerOnDemo();
    ASSERT_EQ(callLibrary({"secondary", kDemo}), "secondary 1");
    const std::string secondary = windowOf("MS_WINTOPIC_SECONDARY");
    ASSERT_FALSE(secondary.empty());
    ASSERT_EQ(runDeskctl({"focus", secondary}).status, 0);
    ChildProcess& tracker = start("pathwise", {});
    EXPECT_EQ(tracker.wait(10s), std::optional<int>(0));
    EXPECT_TRUE(deskctlLine({"find", "MS_WINTOPIC_SECONDARY"}).empty());
    EXPECT_TRUE(deskctlLine({"find", "TrackerMain"}).empty());
    EXPECT_FALSE(deskctlLine({"find", "MS_WINHELP"}).empty());
}

TEST_F(StartupTest, SecondStartsOfTheWordProcessorModesEndAtOnce) {
    startViewerOnDemo();
    const std::string outline = startFirstTracker({"minimise"});
    ASSERT_TRUE(waitUntil([&] { return contains(stateOf(outline), "minimised"); }, 10s));
    for (const std::string mode : {"winword", "WFWGOTO"}) {
        ChildProcess& second = start("pathwise", {mode});
        EXPECT_EQ(second.wait(10s), std::optional<int>(1)) << mode;
    }
    EXPECT_TRUE(contains(stateOf(outline), "minimised")) << stateOf(outline);
    EXPECT_TRUE(deskctlLines({"msgboxes"}).empty());
}

TEST_F(StartupTest, WithoutTheLibraryTheTrackerSaysSoAndEnds) {
    ::setenv("PATHWISE_LODESTAR", "/nonexistent/liblodestar.so", 1);
    ChildProcess& tracker = start("pathwise", {});
    ::unsetenv("PATHWISE_LODESTAR");
    const auto box = messageBoxHolding("Cannot load the LODESTAR library");
    ASSERT_TRUE(box.has_value());
    (void)runDeskctl({"answer", box->substr(0, box->find(' ')), "OK"});
    EXPECT_EQ(tracker.wait(10s), std::optional<int>(3));
    EXPECT_TRUE(deskctlLine({"find", "TrackerMain"}).empty());
}

} // namespace
} // namespace pathwise::testing
