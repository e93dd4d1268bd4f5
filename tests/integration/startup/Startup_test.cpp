// The tracker program from its command line: the start modes, the help
// viewer it starts, and the hand-over to a tracker that already runs. Every
// look at a window goes through deskctl, as a shell script would.

#include "ChildProcess.h"
#include "Deskctl.h"
#include "TempDir.h"
#include "WaitUntil.h"

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace pathwise::testing {
namespace {

using namespace std::chrono_literals;
using Lines = std::vector<std::string>;

const std::string kDemo = std::string(DEMO_DIR) + "/DEMO.HLP";

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class StartupTest : public ::testing::Test {
protected:
    PrivateDesktop desktop_;
    TempDir settings_;
    std::deque<ChildProcess> programs_;

    void SetUp() override {
        ::setenv("PATHWISE_HOST", "headless", 1);
        ::setenv("PATHWISE_MODAL_TIMEOUT_MS", "30000", 1);
        ::setenv("PATHWISE_SETTINGS_DIR", settings_.path().c_str(), 1);
    }

    void TearDown() override {
        for (const auto& box : deskctlLines({"msgboxes"}))
            (void)runDeskctl({"answer", box.substr(0, box.find(' ')), "OK"});
        // A viewer the tracker started is no child of ours: close it.
        if (const std::string viewer = deskctlLine({"find", "MS_WINHELP"}); !viewer.empty())
            (void)runDeskctl({"close", viewer});
    }

    ChildProcess& start(const std::string& program, const Lines& args) {
        programs_.emplace_back(builtProgram(program), args);
        return programs_.back();
    }

    std::string windowOf(const std::string& className) {
        std::string hwnd;
        (void)waitUntil([&] { return !(hwnd = deskctlLine({"find", className})).empty(); }, 10s);
        return hwnd;
    }

    bool titleBecomes(const std::string& hwnd, const std::string& title) {
        return waitUntil([&] { return deskctlLine({"title", hwnd}) == title; }, 10s);
    }

    // The line of `windows` that lists the window.
    std::string stateOf(const std::string& hwnd) {
        for (const auto& line : deskctlLines({"windows"}))
            if (line.rfind(hwnd + " ", 0) == 0)
                return line;
        return {};
    }

    std::optional<std::string> messageBoxHolding(const std::string& text) {
        std::optional<std::string> found;
        (void)waitUntil(
            [&] {
                for (const auto& box : deskctlLines({"msgboxes"}))
                    if (contains(box, text))
                        found = box;
                return found.has_value();
            },
            10s);
        return found;
    }

    // The viewer shows the demo and has registered it with the library.
    void startViewerOnDemo() {
        start("winhelp", {kDemo});
        ASSERT_FALSE(windowOf("MS_WINHELP").empty());
    }

    // A first tracker that follows the demo.
    std::string startFirstTracker(const Lines& args = {}) {
        start("pathwise", args);
        const std::string outline = windowOf("TrackerMain");
        EXPECT_FALSE(outline.empty());
        EXPECT_TRUE(titleBecomes(outline, "Tracker: DEMO.HLP"));
        return outline;
    }
};

TEST_F(StartupTest, ANormalStartLoadsTheHelpFileTheViewerRegistered) {
    startViewerOnDemo();
    const std::string outline = startFirstTracker();
    const Lines paint = deskctlLines({"paint", outline});
    EXPECT_FALSE(paint.empty());
}

TEST_F(StartupTest, WithoutViewerAndWithoutFileTheTrackerSaysSoAndStillStarts) {
    start("pathwise", {});
    const auto box = messageBoxHolding("No help file to load");
    ASSERT_TRUE(box.has_value());
    EXPECT_TRUE(contains(*box, "\"Pathwise\"")) << *box;
    (void)runDeskctl({"answer", box->substr(0, box->find(' ')), "OK"});
    EXPECT_FALSE(windowOf("TrackerMain").empty());
}

TEST_F(StartupTest, AFileNameOnTheCommandLineStartsTheViewerOnIt) {
    start("pathwise", {kDemo});
    EXPECT_FALSE(windowOf("MS_WINHELP").empty());
    EXPECT_FALSE(windowOf("TrackerMain").empty());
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
