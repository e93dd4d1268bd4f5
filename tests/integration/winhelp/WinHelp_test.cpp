// The help viewer as the tracker meets it: the test's program makes the help
// calls (starting the viewer when none runs) and reads the viewer's windows
// through deskctl, as a script would.

#include "ChildProcess.h"
#include "Deskctl.h"
#include "GuideProject.h"
#include "TempDir.h"
#include "TextFiles.h"
#include "TrackerCommands.h"
#include "WaitUntil.h"
#include "helplink/HelpLink.h"
#include "helplink/HelpWindows.h"
#include "window/Application.h"
#include "window/Automation.h"
#include "window/HeadlessHost.h"
#include "window/ResponseTable.h"
#include "window/Window.h"

#include <cstdlib>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace pathwise::tracker {
namespace {

using namespace window;
using namespace std::chrono_literals;
using Lines = std::vector<std::string>;

Lines deskctl(const Lines& args) {
    return testing::deskctlLines(args);
}

using testing::contains;

class WinHelpTest : public ::testing::Test {
protected:
    testing::PrivateDesktop desktop_;
    testing::TempDir files_;
    std::unique_ptr<Application> app_;
    std::string file_;

    void SetUp() override {
        ::setenv("PATHWISE_HOST", "headless", 1);
        ::setenv("PATHWISE_MODAL_TIMEOUT_MS", "30000", 1);
        app_ = Application::start("HELPTEST", std::make_unique<HeadlessHost>());
        ASSERT_TRUE(app_);
        file_ = testing::writeGuideProject(files_.path());
    }

    void TearDown() override {
        if (!app_)
            return;
        for (const auto& box : deskctl({"msgboxes"}))
            (void)deskctl({"answer", box.substr(0, box.find(' ')), "OK"});
        if (const Hwnd viewer = FindHelpWindow(*app_, HelpWindow::main))
            (void)app_->post(viewer, WM_CLOSE);
        EXPECT_TRUE(testing::waitUntil([&] { return viewerGone(); }, 10s));
    }

    HelpLink link() { return HelpLink(*app_, 0); }
    bool viewerGone() { return FindHelpWindow(*app_, HelpWindow::main) == 0; }
    std::string handleOf(HelpWindow kind) { return std::to_string(FindHelpWindow(*app_, kind)); }

    // Waits until the window's paint holds every part; the last paint.
    std::string paintHolding(HelpWindow kind, const Lines& parts) {
        std::string paint;
        (void)testing::waitUntil(
            [&] {
                paint = testing::joinedLines(deskctl({"paint", handleOf(kind)}));
                for (const auto& part : parts)
                    if (!contains(paint, part))
                        return false;
                return true;
            },
            10s);
        return paint;
    }
};

TEST_F(WinHelpTest, TheHelpCallStartsTheViewerAndShowsTheTopic) {
    ASSERT_TRUE(viewerGone());
    EXPECT_TRUE(link().ShowTopicInMain(file_, 2));
    EXPECT_NE(FindHelpWindow(*app_, HelpWindow::main), 0);
    const std::string paint =
        paintHolding(HelpWindow::main, {"Second Thoughts", "topsecondx2", "Topic 2"});
    EXPECT_TRUE(contains(paint, "\"Second Thoughts\"")) << paint;
    EXPECT_TRUE(contains(paint, "topsecondx2")) << paint;
    EXPECT_TRUE(contains(paint, "Topic 2")) << paint;
}

TEST_F(WinHelpTest, AFileWithItsWindowNameShowsTheTopicInTheSecondaryWindow) {
    ASSERT_TRUE(link().ShowTopicInMain(file_, 1));
    EXPECT_TRUE(link().ShowTopicInSecondary(file_ + ">second", 3));
    ASSERT_TRUE(
        testing::waitUntil([&] { return FindHelpWindow(*app_, HelpWindow::secondary) != 0; }, 10s));
    const std::string paint =
        paintHolding(HelpWindow::secondary, {"Third Way", "topthirdxx2", "Topic 3"});
    EXPECT_TRUE(contains(paint, "Third Way")) << paint;
    EXPECT_TRUE(contains(paintHolding(HelpWindow::main, {"Context: topfirstxx1"}), "First Steps"));
}

TEST_F(WinHelpTest, TheHistoryWindowListsTheVisitedTitles) {
    ASSERT_TRUE(link().ShowTopicInMain(file_, 1));
    ASSERT_TRUE(link().ShowTopicInMain(file_, 3));
    EXPECT_TRUE(link().RunMacro(file_, kHistoryMacro));
    ASSERT_TRUE(
        testing::waitUntil([&] { return FindHelpWindow(*app_, HelpWindow::history) != 0; }, 10s));
    const Lines children = deskctl({"children", handleOf(HelpWindow::history)});
    ASSERT_FALSE(children.empty());
    EXPECT_TRUE(contains(children[0], "ListBox")) << children[0];
    const std::string list = children[0].substr(0, children[0].find(' '));
    // One line per visit, the newest on top; started on the file, the viewer
    // showed its contents first.
    EXPECT_EQ(deskctl({"items", list}), (Lines{"Third Way", "First Steps", "Guide Contents"}));
}

TEST_F(WinHelpTest, AnUnknownMacroIsRefusedWithTheViewersOwnMessage) {
    ASSERT_TRUE(link().ShowContents(file_));
    EXPECT_FALSE(link().RunMacro(file_, "Bogus(1)"));
    Lines boxes;
    ASSERT_TRUE(testing::waitUntil([&] { return !(boxes = deskctl({"msgboxes"})).empty(); }, 10s));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(contains(boxes[0], "\"Help\"")) << boxes[0];
    EXPECT_TRUE(contains(boxes[0], "Bogus(1)")) << boxes[0];
    (void)deskctl({"answer", boxes[0].substr(0, boxes[0].find(' ')), "OK"});
    EXPECT_TRUE(testing::waitUntil([&] { return deskctl({"msgboxes"}).empty(); }, 10s));
}

TEST_F(WinHelpTest, PrintUnderTheHeadlessHostRecordsTheTopic) {
    ASSERT_TRUE(link().ShowTopicInMain(file_, 1));
    EXPECT_TRUE(link().RunMacro(file_, kPrintMacro));
    const std::string paint = paintHolding(HelpWindow::main, {"Printed: First Steps"});
    EXPECT_TRUE(contains(paint, "Printed: First Steps")) << paint;
}

TEST_F(WinHelpTest, NavigationMacrosMoveThroughTheTopics) {
    ASSERT_TRUE(link().ShowTopicInMain(file_, 1));
    EXPECT_TRUE(link().RunMacro(file_, "Next()"));
    EXPECT_TRUE(contains(paintHolding(HelpWindow::main, {"Topic 2"}), "Second Thoughts"));
    EXPECT_TRUE(link().RunMacro(file_, "Back()"));
    EXPECT_TRUE(contains(paintHolding(HelpWindow::main, {"Topic 1"}), "First Steps"));
}

TEST_F(WinHelpTest, QuitClosesTheViewerAndStartsNone) {
    ASSERT_TRUE(link().ShowTopicInMain(file_, 1));
    EXPECT_TRUE(link().QuitHelp(file_));
    EXPECT_TRUE(testing::waitUntil([&] { return viewerGone(); }, 10s));
    EXPECT_TRUE(link().QuitHelp(file_));
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(viewerGone());
}

TEST_F(WinHelpTest, TheTrackersOwnHelpIsFoundAmongTheSystemsFiles) {
    EXPECT_TRUE(link().ShowTrackerHelp(TrackerHelpTopic::ShortCutKeys));
    // The tracker's help has its topics' text.
    const std::string paint =
        paintHolding(HelpWindow::main, {"\"Short cut keys\"", "Keys of the outline window:"});
    EXPECT_TRUE(contains(paint, "\"Short cut keys\"")) << paint;
    EXPECT_TRUE(contains(paint, "Keys of the outline window:")) << paint;
}

// ---- with the extension library ---------------------------------------------

// The tracker's main window as the library posts to it.
class TrackerStandIn : public Responds<TrackerStandIn, Window> {
public:
    using Responds::Responds;
    static const ResponseTable<TrackerStandIn>& responseTable() {
        static const ResponseTable<TrackerStandIn> table{};
        return table;
    }
    std::vector<int> commands;

protected:
    void commandNotHandled(int id, const Message&) override { commands.push_back(id); }
};

std::filesystem::path lodestarLibrary() {
    if (const char* named = std::getenv("PATHWISE_LODESTAR"); named != nullptr && *named != 0)
        return named;
    return std::filesystem::path(testing::builtProgram("x")).parent_path().parent_path() / "lib" /
           "liblodestar.so";
}

struct LibraryCloser {
    void operator()(void* handle) const { ::dlclose(handle); }
};

TEST_F(WinHelpTest, EveryTopicShownReachesTheTrackerThroughTheLibrary) {
    const auto path = lodestarLibrary();
    if (!std::filesystem::exists(path))
        GTEST_SKIP() << "no " << path;
    std::unique_ptr<void, LibraryCloser> library(::dlopen(path.c_str(), RTLD_NOW));
    ASSERT_TRUE(library) << ::dlerror();
    using NameExport = const char* (*)();
    using SelectExport = std::int16_t (*)();
    auto getName = reinterpret_cast<NameExport>(::dlsym(library.get(), "GETHFNAME"));
    auto getSelect = reinterpret_cast<SelectExport>(::dlsym(library.get(), "GETHELPSELECT"));
    ASSERT_TRUE(getName && getSelect);

    TrackerStandIn tracker(*app_);
    ASSERT_TRUE(tracker.create(WindowSpec{.className = "TrackerMain", .title = "Tracker"}));
    ASSERT_TRUE(link().ShowTopicInMain(file_, 1));
    // The viewer answers at once and shows the topic afterwards: wait for its report.
    ASSERT_TRUE(app_->runUntil([&] { return getSelect() == 1; }, 10s));
    (void)getName(); // the library learns the tracker's window, as the tracker has it do
    app_->yield();
    tracker.commands.clear();
    ASSERT_TRUE(link().ShowTopicInMain(file_, 3));
    EXPECT_TRUE(app_->runUntil([&] { return !tracker.commands.empty() && getSelect() == 3; }, 10s));
    EXPECT_EQ(tracker.commands, (std::vector<int>{cmd::FollowHelp}));
    EXPECT_EQ(getSelect(), 3);
    EXPECT_EQ(std::string(getName()), file_);

    // The viewer's buttons call the library's exports, which post to the tracker.
    std::string next;
    for (const auto& child : deskctl({"children", handleOf(HelpWindow::main)}))
        if (contains(child, "\"Ne&xt\""))
            next = child.substr(0, child.find(' '));
    ASSERT_FALSE(next.empty());
    tracker.commands.clear();
    (void)deskctl({"press", next});
    EXPECT_TRUE(app_->runUntil([&] { return !tracker.commands.empty(); }, 10s));
    EXPECT_EQ(tracker.commands, (std::vector<int>{cmd::SecondaryNext}));
}

} // namespace
} // namespace pathwise::tracker
