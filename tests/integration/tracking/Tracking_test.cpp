// The outline window in the test's own program, linked with the library,
// and the help viewer started by the outline's own help calls: the viewer's
// reports move the selection, and the outline's commands move, close and
// release the viewer.

#include "ChildProcess.h"
#include "Deskctl.h"
#include "GuideProject.h"
#include "TempDir.h"
#include "TextFiles.h"
#include "TrackerCommands.h"
#include "WaitUntil.h"
#include "helplink/HelpLink.h"
#include "helplink/HelpWindows.h"
#include "lodestar.h"
#include "outline/LiveLinks.h"
#include "outline/TOutlineWindow.h"
#include "window/Application.h"
#include "window/HeadlessHost.h"

#include <cstdlib>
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

struct Row {
    int level;
    const char* title;
    const char* context;
};

const Row kRows[] = {{0, "Guide Contents", "topcontent0"},
                     {1, "First Steps", "topfirstxx1"},
                     {2, "Second Thoughts", "topsecondx2"},
                     {2, "Third Way", "topthirdxx2"}};

class TrackingTest : public ::testing::Test {
protected:
    testing::PrivateDesktop desktop_;
    testing::TempDir files_;
    std::unique_ptr<Application> app_;
    std::unique_ptr<Project> project_ = std::make_unique<Project>();
    TrackerState state_;
    std::unique_ptr<LiveLinks> links_;
    std::unique_ptr<TOutlineWindow> outline_;
    std::string file_;

    void SetUp() override {
        ::setenv("PATHWISE_HOST", "headless", 1);
        ::setenv("PATHWISE_MODAL_TIMEOUT_MS", "30000", 1);
        ::setenv("PATHWISE_SETTINGS_DIR", files_.path().c_str(), 1);
        app_ = Application::start("PATHWISE", std::make_unique<HeadlessHost>());
        ASSERT_TRUE(app_);
        file_ = testing::writeGuideProject(files_.path());

        links_ = std::make_unique<LiveLinks>(*app_);
        outline_ = std::make_unique<TOutlineWindow>(*app_, *project_, state_, *links_);
        ASSERT_TRUE(outline_->Create());
        links_->setOwner(outline_->hwnd());
        app_->setMainWindow(outline_.get());
        outline_->show(SW_SHOWNORMAL);
        project_->Files.HelpFileName = file_;
        project_->Files.SecondaryHelpFileName = file_ + ">second";
        TopicTable& table = project_->Table;
        table.TopicCount = 0;
        for (const Row& row : kRows)
            table.Topics[table.TopicCount++] =
                TopicRecord{static_cast<std::int16_t>(row.level), row.title, row.context};
        table.NumLevels = table.DisplayDepth = 2;
        table.Selection = 0;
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

    void command(int id) { outline_->handle(commandMessage(outline_->hwnd(), id)); }
    bool viewerGone() { return FindHelpWindow(*app_, HelpWindow::main) == 0; }
    TopicNumber selection() const { return project_->Table.Selection; }

    // Enter on topic 0 starts the viewer on the file; the library then knows
    // the file and the outline's window.
    void startViewer() {
        command(cmd::ActivateSelection);
        ASSERT_TRUE(app_->runUntil(
            [&] { return GETHFNAME() == file_ && FindHelpWindow(*app_, HelpWindow::main) != 0; },
            10s));
        app_->yield();
    }

    bool selectionBecomes(TopicNumber topic) {
        return app_->runUntil([&] { return selection() == topic; }, 10s);
    }

    std::string paintHolding(HelpWindow kind, const std::string& part) {
        std::string paint;
        (void)app_->runUntil(
            [&] {
                paint = testing::joinedLines(
                    deskctl({"paint", std::to_string(FindHelpWindow(*app_, kind))}));
                return paint.find(part) != std::string::npos;
            },
            10s);
        return paint;
    }
};

TEST_F(TrackingTest, TheViewersTopicMovesTheSelectionAlsoIntoACollapsedBranch) {
    startViewer();
    HelpLink viewer(*app_, 0);
    ASSERT_TRUE(viewer.ShowTopicInMain(file_, 3));
    EXPECT_TRUE(selectionBecomes(3));
    project_->Table.DisplayDepth = 1;
    ASSERT_TRUE(viewer.ShowTopicInMain(file_, 2));
    EXPECT_TRUE(selectionBecomes(1)); // the shown topic before the hidden one
    EXPECT_NE(paintHolding(HelpWindow::main, "Second Thoughts").find("Second Thoughts"),
              std::string::npos);
}

TEST_F(TrackingTest, EnterAndCtrlEnterShowTheSelectedTopic) {
    startViewer();
    project_->Table.Selection = 1;
    command(cmd::ActivateSelection);
    // Its context line: the title alone is also a hot spot of the first topic.
    const std::string main = paintHolding(HelpWindow::main, "Context: topfirstxx1");
    EXPECT_NE(main.find("First Steps"), std::string::npos) << main;
    project_->Table.Selection = 3;
    command(cmd::ShowSecondary);
    ASSERT_TRUE(
        app_->runUntil([&] { return FindHelpWindow(*app_, HelpWindow::secondary) != 0; }, 10s));
    const std::string secondary = paintHolding(HelpWindow::secondary, "Third Way");
    EXPECT_NE(secondary.find("Third Way"), std::string::npos) << secondary;
}

TEST_F(TrackingTest, CommandsOneAndTwoCloseTheViewersWindows) {
    startViewer();
    command(cmd::ShowSecondary);
    ASSERT_TRUE(
        app_->runUntil([&] { return FindHelpWindow(*app_, HelpWindow::secondary) != 0; }, 10s));
    command(cmd::CloseSecondary);
    EXPECT_TRUE(
        app_->runUntil([&] { return FindHelpWindow(*app_, HelpWindow::secondary) == 0; }, 10s));
    EXPECT_NE(FindHelpWindow(*app_, HelpWindow::main), 0);
    command(cmd::CloseMainHelp);
    EXPECT_TRUE(app_->runUntil([&] { return viewerGone(); }, 10s));
}

TEST_F(TrackingTest, RepositionPutsTheOutlineRightOfTheViewerAndBelowItsSecondaryWindow) {
    startViewer();
    const Rect created = outline_->windowRect();
    const auto screen = app_->desktop().screenRect();
    const auto viewer = app_->desktop().windowInfo(FindHelpWindow(*app_, HelpWindow::main));
    ASSERT_TRUE(viewer);
    // Where the desktop has the outline.
    const auto placedRect = [&] { return app_->desktop().windowInfo(outline_->hwnd())->rect; };
    command(cmd::Reposition);
    auto placed = placedRect();
    EXPECT_EQ(placed.left, viewer->rect.right);
    EXPECT_EQ(placed.right, screen.right);
    EXPECT_EQ(placed.top, created.top);
    EXPECT_EQ(placed.height(), created.height());

    command(cmd::ShowSecondary);
    ASSERT_TRUE(
        app_->runUntil([&] { return FindHelpWindow(*app_, HelpWindow::secondary) != 0; }, 10s));
    const auto secondary = app_->desktop().windowInfo(FindHelpWindow(*app_, HelpWindow::secondary));
    ASSERT_TRUE(secondary);
    command(cmd::Reposition);
    placed = placedRect();
    EXPECT_EQ(placed.left, viewer->rect.right);
    EXPECT_EQ(placed.right, screen.right);
    EXPECT_EQ(placed.top, secondary->rect.bottom);
    EXPECT_EQ(placed.bottom, screen.bottom);
}

TEST_F(TrackingTest, ClosingTheOutlineReleasesTheHelpFiles) {
    startViewer();
    outline_->handle(WM_CLOSE);
    EXPECT_FALSE(outline_->exists());
    // The outline was the main window: the program's loop has ended, so only
    // the desktop is watched while the viewer quits.
    EXPECT_TRUE(testing::waitUntil([&] { return viewerGone(); }, 10s));
}

} // namespace
} // namespace pathwise::tracker
