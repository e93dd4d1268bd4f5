// The outline window under the Qt host: a user's clicks on the node pictures
// open and close nodes, and the painted rows follow.

#include "GuiFixture.h"
#include "outline/HostPictures.h"
#include "outline/LiveLinks.h"
#include "outline/TOutlineWindow.h"
#include "qt/ClientArea.h"
#include "window/RecordingPaintContext.h"

#include <QImage>
#include <QTest>

namespace pathwise::qt {
namespace {

using namespace pathwise::window;
using tracker::TopicNumber;
using Texts = std::vector<std::string>;

// One outline entry: its depth (0 is the top level) and its title.
struct Row {
    int level;
    const char* title;
};

// Eight topics in table order, and each one's topic number is its index here; so Overview holds
// Getting started (with Installing, Disk space below it, and First steps) and Reference (with
// Commands), and Index stands alone at the top.
const std::vector<Row> kOutline{
    {0, "Overview"},    {1, "Getting started"}, {2, "Installing"}, {3, "Disk space"},
    {2, "First steps"}, {1, "Reference"},       {2, "Commands"},   {0, "Index"}};

// The tests take these as the window's row height and per-level indent in pixels. clickNode turns
// a shown row and a level into a point from them.
constexpr int kLineSpace = 15;
constexpr int kIndent = 10;

class OutlineClicksTest : public GuiTest {
protected:
    // The links must exist before the window, which takes them by reference. The table is filled
    // only after the window is shown, and RefreshView then rebuilds the rows from it. With
    // DisplayDepth 1 only levels 0 and 1 show, so the first rows are Overview, Getting started,
    // Reference and Index. HelpBaseName "demo" is what the tests later see in the title as
    // "DEMO.HLP".
    void SetUp() override {
        tracker::RegisterPictures(host());
        ASSERT_TRUE(app_->desktop().setScreenRect({0, 0, 1024, 768}));
        links_ = std::make_unique<tracker::LiveLinks>(*app_);
        window_ = std::make_unique<tracker::TOutlineWindow>(*app_, *project_, state_, *links_);
        ASSERT_TRUE(window_->Create());
        app_->setMainWindow(window_.get());
        window_->show(SW_SHOWNORMAL);
        tracker::TopicTable& table = project_->Table;
        // Each record goes in at TopicCount, which then advances, so the topic numbers come out as
        // 0 to 7 in kOutline's order.
        for (const Row& row : kOutline)
            table.Topics[table.TopicCount++] = tracker::TopicRecord{
                static_cast<std::int16_t>(row.level), row.title, "topicabcde1"};
        table.NumLevels = 3;
        table.DisplayDepth = 1;
        project_->Display.UseColours = 0;
        project_->Files.HelpBaseName = "demo";
        window_->RefreshView();
        settle();
    }

    // The texts of the rows the window paints now.
    Texts rows() {
        // Paints the whole client area into a recording and keeps only the text records, in paint
        // order; pictures and other drawing are dropped, so the result is the list of visible row
        // titles.
        RecordingPaintContext recording;
        window_->paint(recording, window_->clientRect());
        Texts texts;
        for (const PaintRecord& record : recording.records())
            if (record.kind == PaintRecord::Kind::text)
                texts.push_back(record.text);
        return texts;
    }

    // Grabs what the client area widget shows, so a test can compare the screen before and after a
    // click.
    QImage picture() { return frameOf(*window_).clientArea().grab().toImage(); }

    // A click on the node picture of a shown row.
    void clickNode(int row, int level) {
        // `row` is the position among the rows now shown, not the topic number. Example: row 1 at
        // level 1 is clicked at (1*10+5, 1*15+7) = (15, 22), inside that row's node picture.
        QTest::mouseClick(&frameOf(*window_).clientArea(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(level * kIndent + 5, row * kLineSpace + 7));
        settle();
    }

    // Only the first OpenedCount entries of OpenedTopics are in use; the rest of the array is
    // ignored.
    std::vector<TopicNumber> opened() const {
        const tracker::TopicTable& table = project_->Table;
        return {table.OpenedTopics.begin(), table.OpenedTopics.begin() + table.OpenedCount};
    }

    // Members are destroyed in reverse order, so window_ goes first, before the links, state and
    // project it refers to.
    std::unique_ptr<tracker::Project> project_ = std::make_unique<tracker::Project>();
    tracker::TrackerState state_;
    std::unique_ptr<tracker::LiveLinks> links_;
    std::unique_ptr<tracker::TOutlineWindow> window_;
};

// Opening Getting started leaves topics 2 and 4 in the opened list; these are Installing and First
// steps, its children. Opening Installing shows Disk space, and closing Getting started then hides
// all three, leaving the selection on topic 1.
TEST_F(OutlineClicksTest, ClicksOnNodePicturesOpenAndCloseNodes) {
    ASSERT_EQ(rows(), (Texts{"Overview", "Getting started", "Reference", "Index"}));
    const QImage collapsed = picture();

    clickNode(1, 1); // Getting started
    EXPECT_EQ(opened(), (std::vector<TopicNumber>{2, 4}));
    EXPECT_EQ(rows(), (Texts{"Overview", "Getting started", "Installing", "First steps",
                             "Reference", "Index"}));
    EXPECT_NE(picture(), collapsed);
    EXPECT_EQ(window_->title(), "DEMO.HLP (Level 1)++");

    // Installing is now shown in row 2 at level 2, so the click lands at (25, 37).
    clickNode(2, 2); // Installing
    EXPECT_EQ(rows(), (Texts{"Overview", "Getting started", "Installing", "Disk space",
                             "First steps", "Reference", "Index"}));

    clickNode(1, 1); // Getting started closes with everything below it
    EXPECT_EQ(rows(), (Texts{"Overview", "Getting started", "Reference", "Index"}));
    EXPECT_EQ(project_->Table.Selection, 1);
}

// With the depth at 1, a click on Overview raises DisplayDepth to NumLevels (3), which shows all
// eight topics. A click on Reference, in shown row 5, then drops the depth back to 1.
TEST_F(OutlineClicksTest, ANodeOpenByDepthCollapsesTheWholeOutline) {
    clickNode(0, 0); // Overview's children are shown by the depth: up to level 3
    EXPECT_EQ(project_->Table.DisplayDepth, 3);
    EXPECT_EQ(rows().size(), kOutline.size());
    const QImage expanded = picture();

    clickNode(5, 1); // Reference: back to level 1
    EXPECT_EQ(project_->Table.DisplayDepth, 1);
    EXPECT_EQ(rows(), (Texts{"Overview", "Getting started", "Reference", "Index"}));
    EXPECT_NE(picture(), expanded);
}

// x = 60 lies past the level-1 node picture (10 to 20), so the click hits the text. Shown row 2 in
// the collapsed outline is Reference, which is topic 5.
TEST_F(OutlineClicksTest, AClickOnTheTextSelectsTheRow) {
    QTest::mouseClick(&frameOf(*window_).clientArea(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(60, 2 * kLineSpace + 7));
    settle();
    EXPECT_EQ(project_->Table.Selection, 5); // Reference, the third row
    EXPECT_FALSE(window_->DragActive) << "the release ends the drag";
}

} // namespace
} // namespace pathwise::qt
