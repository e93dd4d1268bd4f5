// The frame of a window kept in step with the window both ways: caption,
// rectangle, client size, show state, top-most flag and closing.

#include "GuiFixture.h"
#include "qt/ClientArea.h"

#include <QCloseEvent>
#include <QCoreApplication>

namespace pathwise::qt {
namespace {

using namespace pathwise::window;

class QtHostWindowTest : public GuiTest {
protected:
    std::unique_ptr<JournalWindow> window_ = makeWindow(mainSpec("Pathwise Outline"));
    FrameWidget& frame() { return frameOf(*window_); }
};

TEST_F(QtHostWindowTest, TheFrameShowsTheCaptionAtTheWindowsPlace) {
    EXPECT_EQ(frame().windowTitle(), QStringLiteral("Pathwise Outline"));
    EXPECT_TRUE(frame().isVisible());
    // The geometry includes the frame's edges and must equal the window's own rectangle.
    EXPECT_EQ(frame().frameGeometry(), QRect(100, 100, 400, 300));
}

TEST_F(QtHostWindowTest, TheFrameShowsTheIconItsWindowNames) {
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::blue);
    host().bitmaps().add("TestIcon", icon);
    WindowSpec spec = mainSpec("With icon");
    spec.icon = "TestIcon";
    auto withIcon = makeWindow(spec);
    EXPECT_FALSE(frameOf(*withIcon).windowIcon().isNull());
    EXPECT_EQ(frameOf(*withIcon).windowIcon().pixmap(32).toImage().pixelColor(16, 16),
              QColor(Qt::blue));
}

TEST_F(QtHostWindowTest, TheWindowsClientSizeIsTheClientAreaOnTheScreen) {
    const QSize shown = frame().clientArea().size();
    EXPECT_EQ(window_->clientSize(), (Size{shown.width(), shown.height()}));
    // The vertical scroll bar takes part of the frame's width, so the client area is narrower than
    // 400.
    EXPECT_LT(shown.width(), 400); // the vertical scroll bar takes its part
}

TEST_F(QtHostWindowTest, MovingTheWindowMovesTheFrame) {
    // Rect holds edges, so {50, 60, 350, 260} becomes a 300 × 200 frame at (50, 60).
    window_->move(Rect{50, 60, 350, 260});
    settle();
    EXPECT_EQ(frame().frameGeometry(), QRect(50, 60, 300, 200));
    const QSize shown = frame().clientArea().size();
    EXPECT_EQ(window_->clientSize(), (Size{shown.width(), shown.height()}));
}

TEST_F(QtHostWindowTest, ResizingTheFrameResizesTheWindowWithASizeMessage) {
    // The journal is cleared first so that only the messages caused by this resize are examined.
    window_->journal.clear();
    frame().resize(320, 240);
    settle();
    const QRect outer = frame().frameGeometry(); // the resize plus the frame's edges
    EXPECT_EQ(frame().size(), QSize(320, 240));
    // QRect's right and bottom are inclusive, so one is added to each to get the window's
    // exclusive edges.
    EXPECT_EQ(window_->windowRect(),
              (Rect{outer.left(), outer.top(), outer.right() + 1, outer.bottom() + 1}));
    const auto sizes = window_->received(WM_SIZE);
    ASSERT_FALSE(sizes.empty());
    const QSize shown = frame().clientArea().size();
    // The last WM_SIZE packs the client area's width and height into lparam.
    EXPECT_EQ(sizes.back().lparam, makeLong(shown.width(), shown.height()));
}

TEST_F(QtHostWindowTest, HidingAndTopMostReachTheFrame) {
    window_->setTopMost(true);
    settle();
    EXPECT_TRUE(frame().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(frame().isVisible());
    window_->show(SW_HIDE);
    settle();
    EXPECT_FALSE(frame().isVisible());
}

TEST_F(QtHostWindowTest, MinimisingTheFrameMinimisesTheWindow) {
    frame().showMinimized();
    settle();
    EXPECT_TRUE(window_->minimised());
    frame().showNormal();
    settle();
    EXPECT_FALSE(window_->minimised());
}

TEST_F(QtHostWindowTest, ClosingTheFrameAsksTheWindowWhichCloses) {
    QCloseEvent close;
    QCoreApplication::sendEvent(&frame(), &close);
    // The frame does not accept the close itself; it leaves closing to the window, which is gone
    // after settle, and the host then has no frame for it.
    EXPECT_FALSE(close.isAccepted());
    settle();
    EXPECT_FALSE(window_->exists());
    EXPECT_EQ(host().frameOf(*window_), nullptr);
}

TEST_F(QtHostWindowTest, TheDesktopKnowsTheScreen) {
    const auto screen = app_->desktop().screenRect();
    EXPECT_GT(screen.width(), 0);
    EXPECT_GT(screen.height(), 0);
}

} // namespace
} // namespace pathwise::qt
