// The user's input under the Qt host: keys, mouse and scroll bars reach the
// window as the framework's messages.

#include "GuiFixture.h"
#include "qt/ClientArea.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

namespace pathwise::qt {
namespace {

using namespace pathwise::window;

// Window creation sends messages of its own. The journal is cleared after settling so that tests
// see only the messages their own input causes.
class QtHostInputTest : public GuiTest {
protected:
    // The scroller gives the bars their ranges; the scroll-bar test expects a horizontal maximum
    // of 30 and a vertical maximum of 50.
    std::unique_ptr<JournalWindow> window_ = [this] {
        auto window = std::make_unique<JournalWindow>(*app_);
        window->setScroller(Scroller(8, 16, 30, 50));
        EXPECT_TRUE(window->create(mainSpec()));
        settle();
        window->journal.clear();
        return window;
    }();
    ClientArea& client() { return frameOf(*window_).clientArea(); }

    // sendEvent delivers at once, so the resulting messages are in the journal when press returns,
    // with no settle.
    void press(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        QCoreApplication::sendEvent(&client(), &event);
    }
    // The event carries both the local point and the matching screen point, as real input would.
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QMouseEvent event(type, QPointF(at), client().mapToGlobal(QPointF(at)), button, held,
                          modifiers);
        QCoreApplication::sendEvent(&client(), &event);
    }
};

// One key case: the Qt key and text sent, the expected WM_KEYDOWN code, and the expected WM_CHAR.
struct KeyRow {
    const char* name;
    int qtKey;
    const char* text;
    std::uint32_t virtualKey;
    int character; // -1: no WM_CHAR
};

class QtHostKeyTest : public QtHostInputTest, public ::testing::WithParamInterface<KeyRow> {};

// Each key gives exactly one WM_KEYDOWN, carrying the virtual key. WM_CHAR comes once with the
// row's character, or not at all when the row says -1.
TEST_P(QtHostKeyTest, AKeyArrivesAsKeyDownAndItsCharacter) {
    const KeyRow& row = GetParam();
    press(row.qtKey, Qt::NoModifier, QString::fromLatin1(row.text));
    const auto downs = window_->received(WM_KEYDOWN);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].wparam, row.virtualKey);
    const auto chars = window_->received(WM_CHAR);
    if (row.character < 0) {
        EXPECT_TRUE(chars.empty());
    } else {
        ASSERT_EQ(chars.size(), 1u);
        EXPECT_EQ(chars[0].wparam, static_cast<std::uint32_t>(row.character));
    }
}

// Key_A with text "a" has virtual key 'A' but character 'a'. Left has no text and so no WM_CHAR,
// and Delete gives none even with text. The row name becomes the test name.
INSTANTIATE_TEST_SUITE_P(Keys, QtHostKeyTest,
                         ::testing::Values(KeyRow{"Backspace", Qt::Key_Backspace, "\b", VK_BACK,
                                                  0x08},
                                           KeyRow{"Tab", Qt::Key_Tab, "\t", VK_TAB, 0x09},
                                           KeyRow{"Enter", Qt::Key_Return, "\r", VK_RETURN, 0x0D},
                                           KeyRow{"LetterA", Qt::Key_A, "a", 'A', 'a'},
                                           KeyRow{"Question", Qt::Key_Question, "?", VK_OEM_2, '?'},
                                           KeyRow{"Left", Qt::Key_Left, "", VK_LEFT, -1},
                                           KeyRow{"Delete", Qt::Key_Delete, "\x7f", VK_DELETE, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Ctrl+F carries the control character for F as its text. The accelerator turns it into command
// 11, and no WM_KEYDOWN is delivered.
TEST_F(QtHostInputTest, AnAcceleratorKeyBecomesItsCommand) {
    app_->setAccelerators(AcceleratorTable{Accelerator::controlCharacter('F', 11)});
    press(Qt::Key_F, Qt::ControlModifier, QStringLiteral("\x06"));
    EXPECT_EQ(window_->commands, std::vector<int>{11});
    EXPECT_TRUE(window_->received(WM_KEYDOWN).empty());
}

// While the left button is held, a move to (-5, 900), outside the window, still arrives. loWord
// reads -5 back, so the coordinate survives as signed. Shift shows only in the press's wparam, and
// the release has wparam 0 because no button is held any more.
TEST_F(QtHostInputTest, AButtonHeldKeepsTheMovesComingAlsoOutsideTheWindow) {
    mouse(QEvent::MouseButtonPress, {10, 20}, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    mouse(QEvent::MouseMove, {-5, 900}, Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, {-5, 900}, Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(window_->journal.size(), 3u);
    EXPECT_EQ(window_->journal[0].msg, WM_LBUTTONDOWN);
    EXPECT_EQ(window_->journal[0].wparam, MK_LBUTTON | MK_SHIFT);
    EXPECT_EQ(window_->journal[0].lparam, makeLong(10, 20));
    EXPECT_EQ(window_->journal[1].msg, WM_MOUSEMOVE);
    EXPECT_EQ(window_->journal[1].wparam, MK_LBUTTON);
    EXPECT_EQ(loWord(window_->journal[1].lparam), -5);
    EXPECT_EQ(hiWord(window_->journal[1].lparam), 900);
    EXPECT_EQ(window_->journal[2].msg, WM_LBUTTONUP);
    EXPECT_EQ(window_->journal[2].wparam, 0u);
}

// A right double click arrives as WM_RBUTTONDBLCLK, not as a down message.
TEST_F(QtHostInputTest, ARightDoubleClickArrivesAsSuch) {
    mouse(QEvent::MouseButtonDblClick, {3, 4}, Qt::RightButton, Qt::RightButton);
    ASSERT_EQ(window_->journal.size(), 1u);
    EXPECT_EQ(window_->journal[0].msg, WM_RBUTTONDBLCLK);
    EXPECT_EQ(window_->journal[0].wparam, MK_RBUTTON);
}

// scrollTo alone does not change the bars; scrollerChanged pushes the position (x 4, y 7), the
// ranges and the vertical page size to them.
TEST_F(QtHostInputTest, TheScrollBarsShowTheScroller) {
    window_->scroller()->scrollTo(4, 7);
    window_->scrollerChanged();
    const QScrollBar& vertical = frameOf(*window_).verticalBar();
    const QScrollBar& horizontal = frameOf(*window_).horizontalBar();
    EXPECT_EQ(vertical.maximum(), 50);
    EXPECT_EQ(vertical.value(), 7);
    EXPECT_EQ(vertical.pageStep(), window_->scroller()->yPage());
    EXPECT_EQ(horizontal.maximum(), 30);
    EXPECT_EQ(horizontal.value(), 4);
}

// Starting from y 0, a line step and then a page step leave the scroller at 1 + yPage, and the bar
// follows it.
TEST_F(QtHostInputTest, ScrollingTheBarSendsTheCodeAndTheWindowScrolls) {
    QScrollBar& vertical = frameOf(*window_).verticalBar();
    vertical.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    vertical.triggerAction(QAbstractSlider::SliderPageStepAdd);
    const auto scrolls = window_->received(WM_VSCROLL);
    ASSERT_EQ(scrolls.size(), 2u);
    EXPECT_EQ(scrolls[0].wparam, static_cast<std::uint32_t>(SB_LINEDOWN));
    EXPECT_EQ(scrolls[1].wparam, static_cast<std::uint32_t>(SB_PAGEDOWN));
    EXPECT_EQ(window_->scroller()->y(), 1 + window_->scroller()->yPage());
    EXPECT_EQ(vertical.value(), window_->scroller()->y());
}

// With scrolls off, the window does not move, so SB_BOTTOM is reported but the bar stays at 0. The
// bar shows the window's position, not where the slider was sent.
TEST_F(QtHostInputTest, ABarStaysWhereTheWindowIsWhenTheWindowDoesNotScroll) {
    window_->scrolls = false;
    QScrollBar& horizontal = frameOf(*window_).horizontalBar();
    horizontal.triggerAction(QAbstractSlider::SliderToMaximum);
    ASSERT_EQ(window_->received(WM_HSCROLL).size(), 1u);
    EXPECT_EQ(window_->received(WM_HSCROLL)[0].wparam, static_cast<std::uint32_t>(SB_BOTTOM));
    EXPECT_EQ(horizontal.value(), 0);
}

} // namespace
} // namespace pathwise::qt
