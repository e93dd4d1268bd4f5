// The outline window under the headless host: what it paints (node
// pictures, indents, texts, colours, the bar only as wide as the text), how
// it keeps the selection in view, and its caption.

#include "HeadlessRecords.h"
#include "TempDir.h"
#include "outline/LiveLinks.h"
#include "outline/TOutlineWindow.h"
#include "project/LoadProject.h"
#include "window/Application.h"
#include "window/HeadlessHost.h"

#include <fstream>
#include <gtest/gtest.h>

namespace pathwise::tracker {
namespace {

using namespace window;
using Lines = std::vector<std::string>;

struct Row {
    int level;
    const char* title;
};

class OutlineTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app_);
        ASSERT_TRUE(app_->desktop().setScreenRect({0, 0, 1024, 768}));
        links_ = std::make_unique<LiveLinks>(*app_);
        window_ = std::make_unique<TOutlineWindow>(*app_, *project_, state_, *links_);
        ASSERT_TRUE(window_->Create());
        app_->setMainWindow(window_.get());
        window_->show(SW_SHOWNORMAL);
        project_->Display.UseColours = 0;
    }

    void setTopics(const std::vector<Row>& rows) {
        TopicTable& table = project_->Table;
        table.TopicCount = 0;
        for (const Row& row : rows) {
            TopicRecord& topic = table.Topics[table.TopicCount];
            topic.Level = static_cast<std::int16_t>(row.level);
            topic.Title = row.title;
            topic.ContextString = "topabcdefg" + std::to_string(row.level);
            ++table.TopicCount;
        }
    }

    void setManyTopics(int count) {
        TopicTable& table = project_->Table;
        table.TopicCount = static_cast<std::int16_t>(count);
        for (int t = 0; t < count; ++t)
            table.Topics[t] = TopicRecord{1, "Topic " + std::to_string(t), "topmanyxxx1"};
        table.Topics[0].Level = 0;
    }

    Lines paint() {
        window_->invalidate();
        app_->yield();
        return pathwise::testing::lastPaintOf(*window_);
    }

    testing::PrivateDesktop desktop_;
    std::unique_ptr<Application> app_ =
        Application::start("PATHWISE", std::make_unique<HeadlessHost>());
    std::unique_ptr<Project> project_ = std::make_unique<Project>();
    TrackerState state_;
    std::unique_ptr<LiveLinks> links_;
    std::unique_ptr<TOutlineWindow> window_;
};

const std::vector<Row> kSmallOutline{
    {0, "Overview"}, {1, "Getting started"}, {2, "Installing"}, {1, "Reference"}, {0, "Index"}};

TEST_F(OutlineTest, RowsAreIndentedByLevelWithTheirNodePictures) {
    setTopics(kSmallOutline);
    EXPECT_EQ(paint(), (Lines{
                           R"(text 0 0 "Overview" fg=ffffff bg=000080)",
                           R"(bitmap 10 15 14 15 "OpenLevel")",
                           R"(text 30 15 "Getting started" fg=000000 bg=ffffff)",
                           R"(bitmap 20 30 14 15 "LeafNode")",
                           R"(text 40 30 "Installing" fg=000000 bg=ffffff)",
                           R"(bitmap 10 45 14 15 "LeafNode")",
                           R"(text 30 45 "Reference" fg=000000 bg=ffffff)",
                           R"(bitmap 0 60 14 15 "LeafNode")",
                           R"(text 20 60 "Index" fg=000000 bg=ffffff)",
                       }));
    EXPECT_EQ(window_->scroller()->yRange(), 4);
    EXPECT_EQ(window_->scroller()->xRange(), 40);
}

TEST_F(OutlineTest, HiddenTopicsCloseTheirParentsAndTheRowMapCountsThem) {
    setTopics(kSmallOutline);
    project_->Table.DisplayDepth = 1;
    const Lines lines = paint();
    EXPECT_EQ(lines[1], R"(bitmap 10 15 14 15 "MoreLevels")");
    EXPECT_EQ(lines.back(), R"(text 20 45 "Index" fg=000000 bg=ffffff)");
    EXPECT_EQ(window_->scroller()->yRange(), 3);
    EXPECT_EQ(
        std::vector<std::int16_t>(window_->HiddenBefore.begin(), window_->HiddenBefore.begin() + 5),
        (std::vector<std::int16_t>{0, 0, 1, 1, 0}));
}

TEST_F(OutlineTest, AnOpenedTopicShowsItsChildrenBelowTheDepth) {
    setTopics(kSmallOutline);
    project_->Table.DisplayDepth = 1;
    project_->Table.AddOpened(2);
    const Lines lines = paint();
    EXPECT_EQ(lines[1], R"(bitmap 10 15 14 15 "OpenLevel")");
    EXPECT_EQ(lines[4], R"(text 40 30 "Installing" fg=000000 bg=ffffff)");
}

TEST_F(OutlineTest, ContextStringsStandBeforeTheTitleInTheHighlightColours) {
    setTopics(kSmallOutline);
    window_->ShowContext = true;
    project_->Table.Selection = 1;
    const Lines lines = paint();
    EXPECT_EQ(lines[0], R"(text 0 0 "topabcdefg0 :     Overview" fg=000000 bg=ffffff)");
    EXPECT_EQ(lines[2], R"(text 30 15 "topabcdefg1 :     Getting started" fg=ffffff bg=000080)");
}

TEST_F(OutlineTest, WithColoursTheBarAndTheLevelsTakeTheProjectsColours) {
    setTopics(kSmallOutline);
    project_->Display.UseColours = 1;
    project_->Display.SelectionBarColor = PackRgb(0, 255, 255);
    project_->Display.LevelColors[1] = PackRgb(128, 0, 0);
    project_->Table.Selection = 3;
    const Lines lines = paint();
    EXPECT_EQ(lines[0], R"(text 0 0 "Overview" fg=000000 bg=ffffff)");
    EXPECT_EQ(lines[2], R"(text 30 15 "Getting started" fg=800000 bg=ffffff)");
    EXPECT_EQ(lines[6], R"(text 30 45 "Reference" fg=800000 bg=00ffff)");
}

TEST_F(OutlineTest, AnEmptyTableLeavesTheWindowBlankAndUnscrollable) {
    setTopics({});
    EXPECT_EQ(paint(), Lines{});
    EXPECT_EQ(window_->scroller()->yRange(), -1);
}

// The client area holds 289 / 15 = 19 whole rows.
TEST_F(OutlineTest, TheSelectionKeepsTwoRowsAboveAndAFullRowBelow) {
    setManyTopics(100);
    paint();
    ASSERT_EQ(window_->ClientRect.height() / 15, 19);
    struct Case {
        int selection;
        int firstRow;
    };
    for (const Case& c : {Case{50, 33}, Case{40, 33}, Case{35, 33}, Case{34, 32}, Case{0, 0},
                          Case{99, 82}, Case{2, 0}}) {
        project_->Table.Selection = static_cast<TopicNumber>(c.selection);
        window_->ScrollToCurrent();
        EXPECT_EQ(window_->scroller()->y(), c.firstRow) << "selection " << c.selection;
        EXPECT_EQ(window_->CurrentRow, c.selection);
    }
}

TEST_F(OutlineTest, AHiddenSelectionLeavesTheCurrentRow) {
    setTopics(kSmallOutline);
    project_->Table.Selection = 3;
    window_->ScrollToCurrent();
    ASSERT_EQ(window_->CurrentRow, 3);
    project_->Table.DisplayDepth = 0;
    project_->Table.Selection = 2;
    window_->ScrollToCurrent();
    EXPECT_EQ(window_->CurrentRow, 3);
}

TEST_F(OutlineTest, ShowCurrentMovesTheSelectionBackToAShownTopic) {
    setTopics(kSmallOutline);
    project_->Table.DisplayDepth = 1;
    project_->Table.Selection = 2;
    window_->ShowCurrent();
    EXPECT_EQ(project_->Table.Selection, 1);
}

TEST_F(OutlineTest, RefreshViewSetsTheCaptionAndReadsTheColours) {
    testing::TempDir dir;
    const auto settings = dir / "DEMO.HPJ";
    std::ofstream(settings) << "[LODESTAR]\r\nBackGndColor=255,,128\r\nColorLevel2=1,2,3.9\r\n";
    project_->Files.SetHelpFileName((dir / "demo.hlp").string());
    project_->Files.HelpBaseName = "demo";
    project_->Files.SettingsFile = settings.string();
    window_->RefreshView();
    EXPECT_EQ(window_->title(), "Tracker: DEMO.HLP");
    EXPECT_EQ(project_->Display.SelectionBarColor, PackRgb(255, 128, 0));
    EXPECT_EQ(project_->Display.LevelColors[2], PackRgb(1, 2, 3));
    EXPECT_EQ(project_->Display.LevelColors[1], 0u);
    project_->Table.DisplayDepth = 2;
    window_->RefreshView();
    EXPECT_EQ(window_->title(), "DEMO.HLP (Level 2)");
}

TEST_F(OutlineTest, ALoadFailureIsToldInAMessageBoxOwnedByTheOutline) {
    std::string shown;
    pathwise::testing::answers(*app_).answer("", IDOK, [&](Dialog& box) { shown = box.title(); });
    project_->Files.SetHelpFileName("/nonexistent/MISSING.HLP");
    LoadProject(*window_, "/nonexistent/MISSING.HLP", false);
    EXPECT_FALSE(shown.empty()) << "a message box came up";
    EXPECT_EQ(app_->desktop().findWindow("Dialog"), 0) << "the wait dialog is gone";
}

} // namespace
} // namespace pathwise::tracker
