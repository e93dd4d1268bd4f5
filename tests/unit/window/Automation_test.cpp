// What every window answers to automation: the menu as text, keys typed
// through the accelerator table, clicks and mouse messages as the user makes
// them, the last paint, and the window's own scroll bars.

#include "TempDir.h"
#include "window/Application.h"
#include "window/Automation.h"
#include "window/HeadlessHost.h"
#include "window/PaintContext.h"
#include "window/ResponseTable.h"
#include "window/Window.h"

#include <gtest/gtest.h>
#include <map>

namespace pathwise::window {
namespace {

using Item = MenuItem;
using Lines = std::vector<std::string>;

// ---- the menu as text ---------------------------------------------------------------

TEST(MenuListing, ShowsEveryItemWithItsNestingAndMarks) {
    // Menu used to fix the listing format. Help's caption starts with \a, which marks it and every
    // item after it as "right"; the listing drops the \a from the caption. The item with both
    // checked and grayed shows both flags.
    const Menu bar{
        Item::popupOf("&File",
                      {
                          Item::item(3, "&Open...\t(Ctrl-O)", {.checked = true, .grayed = true}),
                          Item::separator(),
                          Item::popupOf("&Recent", {Item::item(40, "say \"hi\"")}),
                      }),
        Item::item(12, "<="),
        Item::popupOf("\a&Help", {Item::item(90, "&About")}),
        Item::item(91, "&Index", {.grayed = true}),
    };
    // A popup's number is its position in its parent: File is 0 in the bar, and Recent and Help
    // are both 2. Items in the bar carry "bar", and nesting adds two spaces of indent per level.
    EXPECT_EQ(menuListing(bar), "popup 0 \"&File\" bar\n"
                                "  item 3 \"&Open...\\t(Ctrl-O)\" checked grayed\n"
                                "  separator\n"
                                "  popup 2 \"&Recent\"\n"
                                "    item 40 \"say \\\"hi\\\"\"\n"
                                "item 12 \"<=\" bar\n"
                                "popup 2 \"&Help\" bar right\n"
                                "  item 90 \"&About\"\n"
                                "item 91 \"&Index\" bar right grayed\n");
}

TEST(MenuListing, AnEmptyMenuIsAnEmptyText) {
    // A menu with no items produces no lines at all, not even a newline.
    EXPECT_EQ(menuListing(Menu{}), "");
}

TEST(QuotedText, EscapesQuotesBackslashesAndControlCharacters) {
    // Quotes become \", a backslash is doubled, tab and newline become \t and \n, and the control
    // byte 0x01 is written as \x01.
    EXPECT_EQ(quotedText("a \"b\" \\ c\td\ne\x01"), R"("a \"b\" \\ c\td\ne\x01")");
}

// ---- delivery -------------------------------------------------------------------------

const std::map<MessageId, std::string>& messageNames() {
    // Maps each journalled message to a short name; at() throws for any message left out of this
    // map.
    static const std::map<MessageId, std::string> names{
        {WM_KEYDOWN, "keydown"},
        {WM_CHAR, "char"},
        {WM_LBUTTONDOWN, "lbuttondown"},
        {WM_LBUTTONUP, "lbuttonup"},
        {WM_LBUTTONDBLCLK, "lbuttondblclk"},
        {WM_RBUTTONDOWN, "rbuttondown"},
        {WM_RBUTTONUP, "rbuttonup"},
        {WM_MOUSEMOVE, "mousemove"},
        {WM_VSCROLL, "vscroll"},
        {WM_HSCROLL, "hscroll"},
    };
    return names;
}

// Journals every message of interest with its parameters.
class JournalWindow : public Responds<JournalWindow, Window> {
public:
    using Responds::Responds;
    Lines journal;

    static const ResponseTable<JournalWindow>& responseTable() {
        static const ResponseTable<JournalWindow> table{
            onCommand(101, &JournalWindow::cmNew),
            onMessage(WM_KEYDOWN, &JournalWindow::note),
            onMessage(WM_CHAR, &JournalWindow::note),
            onMessage(WM_LBUTTONDOWN, &JournalWindow::noteMouse),
            onMessage(WM_LBUTTONUP, &JournalWindow::noteMouse),
            onMessage(WM_LBUTTONDBLCLK, &JournalWindow::noteMouse),
            onMessage(WM_RBUTTONDOWN, &JournalWindow::noteMouse),
            onMessage(WM_RBUTTONUP, &JournalWindow::noteMouse),
            onMessage(WM_MOUSEMOVE, &JournalWindow::noteMouse),
            onMessage(WM_VSCROLL, &JournalWindow::noteScroll),
            onMessage(WM_HSCROLL, &JournalWindow::noteScroll),
        };
        return table;
    }

    void paint(PaintContext& context, Rect) override {
        context.drawText({0, 0}, "first");
        context.drawText({0, 16}, "second");
    }

private:
    void cmNew() { journal.push_back("command 101"); }
    MessageResult note(const Message& m) {
        journal.push_back(messageNames().at(m.msg) + ' ' + std::to_string(m.wparam));
        return {};
    }
    // The low and high words of lparam are x and y, and wparam is the mouse-key state.
    MessageResult noteMouse(const Message& m) {
        journal.push_back(messageNames().at(m.msg) + ' ' + std::to_string(loWord(m.lparam)) + ' ' +
                          std::to_string(hiWord(m.lparam)) + " mk=" + std::to_string(m.wparam));
        return {};
    }
    // Forwards the scroll code and position to scrollBy on the axis that matches the message, then
    // journals the code and position.
    MessageResult noteScroll(const Message& m) {
        scrollBy(m.msg == WM_VSCROLL ? ScrollAxis::vertical : ScrollAxis::horizontal,
                 static_cast<int>(m.wparam), loWord(m.lparam));
        journal.push_back(messageNames().at(m.msg) + ' ' + std::to_string(m.wparam) + ' ' +
                          std::to_string(loWord(m.lparam)));
        return {};
    }
};

class AutomationTest : public ::testing::Test {
protected:
    testing::PrivateDesktop desktop_;
    // Declared before window_, so the application exists when makeWindow runs in window_'s
    // initialiser.
    std::unique_ptr<Application> app_ =
        Application::start("AUTOTEST", std::make_unique<HeadlessHost>());
    std::unique_ptr<JournalWindow> window_ = makeWindow();

    std::unique_ptr<JournalWindow> makeWindow() {
        auto window = std::make_unique<JournalWindow>(*app_);
        EXPECT_TRUE(window->create(WindowSpec{.className = "Journal", .title = "Journal"}));
        app_->setMainWindow(window.get());
        return window;
    }

    MessageResult automate(MessageId msg, std::uint32_t wparam = 0, std::int32_t lparam = 0,
                           std::string text = {}) {
        // Sends synchronously to the window and returns the window's answer, which carries a count
        // and a text.
        return app_->send(window_->hwnd(), msg, wparam, lparam, std::move(text)).value();
    }
};

TEST_F(AutomationTest, AKeyWithoutAnAcceleratorArrivesAsKeyDownAndCharacter) {
    // "Down" has no accelerator here, so it arrives as one keydown of VK_DOWN (40). A named key
    // gets no character.
    EXPECT_EQ(automate(AM_KEY, 0, 0, "Down").value, 1);
    // "?" arrives as a keydown of the key that carries it, followed by char 63, the code of '?'.
    EXPECT_EQ(automate(AM_KEY, 0, 0, "?").value, 1);
    EXPECT_EQ(window_->journal,
              (Lines{"keydown 40", "keydown " + std::to_string(VK_OEM_2), "char 63"}));
}

TEST_F(AutomationTest, AKeyOfTheAcceleratorTableBecomesItsCommand) {
    app_->setAccelerators(AcceleratorTable{Accelerator::controlCharacter('N', 101)});
    // A key in the accelerator table turns into its command, and no keydown or char reaches the
    // journal.
    EXPECT_EQ(automate(AM_KEY, 0, 0, "Ctrl+N").value, 1);
    EXPECT_EQ(window_->journal, (Lines{"command 101"}));
}

TEST_F(AutomationTest, AnUnknownKeyNameIsRefused) {
    EXPECT_EQ(automate(AM_KEY, 0, 0, "Hyper+Q").value, 0);
    EXPECT_TRUE(window_->journal.empty());
}

TEST_F(AutomationTest, AClickIsAButtonDownAndUpAtThePoint) {
    // The down message has mk=1 (MK_LBUTTON) and the up message has mk=0, the state after the
    // button is released.
    EXPECT_EQ(automate(AM_CLICK, 0, makeLong(10, 20)).value, 1);
    EXPECT_EQ(window_->journal, (Lines{"lbuttondown 10 20 mk=1", "lbuttonup 10 20 mk=0"}));
}

TEST_F(AutomationTest, ARightClickWithControlHoldsControlThroughout) {
    automate(AM_CLICK, AM_CLICK_RIGHT | AM_CLICK_CTRL, makeLong(3, 4));
    // mk=10 is MK_RBUTTON (2) plus MK_CONTROL (8) while the button is down; once it is released
    // only MK_CONTROL (8) remains.
    EXPECT_EQ(window_->journal, (Lines{"rbuttondown 3 4 mk=10", "rbuttonup 3 4 mk=8"}));
}

TEST_F(AutomationTest, ADoubleClickIsDownUpDoubleClickUp) {
    automate(AM_CLICK, AM_CLICK_DOUBLE, makeLong(5, 6));
    // The double click repeats the order a real user produces: a first click, then a double-click
    // message and a second up.
    EXPECT_EQ(window_->journal, (Lines{"lbuttondown 5 6 mk=1", "lbuttonup 5 6 mk=0",
                                       "lbuttondblclk 5 6 mk=1", "lbuttonup 5 6 mk=0"}));
}

TEST_F(AutomationTest, AMouseMessageArrivesWithItsKeyState) {
    // wparam carries the message in its low word and the key state in its high word, here
    // MK_LBUTTON, which shows as mk=1. The x of -5 comes back signed.
    EXPECT_EQ(automate(AM_MOUSE, WM_MOUSEMOVE | (MK_LBUTTON << 16), makeLong(-5, 300)).value, 1);
    // A message that is not a mouse message is refused with 0 and is not delivered.
    EXPECT_EQ(automate(AM_MOUSE, WM_KEYDOWN, 0).value, 0);
    EXPECT_EQ(window_->journal, (Lines{"mousemove -5 300 mk=1"}));
}

TEST_F(AutomationTest, TheMenuIsAnsweredAsText) {
    // With no menu set, the answer is 0.
    EXPECT_EQ(automate(AM_MENU).value, 0);
    window_->setMenu(Menu{Item::popupOf("&View", {Item::item(7, "&Wide", {.checked = true})})});
    const MessageResult answer = automate(AM_MENU);
    EXPECT_EQ(answer.value, 1);
    EXPECT_EQ(answer.text, "popup 0 \"&View\" bar\n  item 7 \"&Wide\" checked\n");
}

TEST_F(AutomationTest, TheLastPaintIsAnsweredLineByLine) {
    app_->yield();
    const MessageResult answer = automate(AM_PAINT);
    // The value counts the lines of the last paint, and the text joins them with newlines, with
    // none after the last.
    EXPECT_EQ(answer.value, 2);
    EXPECT_EQ(answer.text, "text 0 0 \"first\" fg=000000 bg=ffffff\n"
                           "text 0 16 \"second\" fg=000000 bg=ffffff");
}

TEST_F(AutomationTest, AScrollOfTheWindowsBarMovesItsScrollerAndTellsTheWindow) {
    window_->setScroller(Scroller(8, 16, 10, 50));
    // The text names the bar. SB_THUMBPOSITION (4) with 30 sets the vertical position to 30, and
    // SB_LINEDOWN (1) moves the horizontal position by one line, from 0 to 1.
    EXPECT_EQ(automate(AM_SCROLL, SB_THUMBPOSITION, 30, "vert").value, 1);
    EXPECT_EQ(automate(AM_SCROLL, SB_LINEDOWN, 0, "horz").value, 1);
    EXPECT_EQ(window_->scroller()->y(), 30);
    EXPECT_EQ(window_->scroller()->x(), 1);
    EXPECT_EQ(window_->journal, (Lines{"vscroll 4 30", "hscroll 1 0"}));
}

TEST_F(AutomationTest, AScrollWithoutABarNameIsLeftToAScrollBarControl) {
    // With no bar named, the window answers 0 and its handler is not called.
    EXPECT_EQ(automate(AM_SCROLL, SB_LINEDOWN, 0).value, 0);
    EXPECT_TRUE(window_->journal.empty());
}

} // namespace
} // namespace pathwise::window
