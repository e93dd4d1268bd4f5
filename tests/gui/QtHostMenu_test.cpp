// The menu bar the Qt host draws from a window's menu: texts, check marks,
// grayed items, items on the bar, the right-aligned popup, and what choosing
// an item does.

#include "GuiFixture.h"
#include "qt/QtText.h"

#include <QMenu>
#include <QMenuBar>

namespace pathwise::qt {
namespace {

using namespace pathwise::window;
using I = MenuItem;

// A menu shaped like the tracker's: two popups, the items 12 and 13 directly on the bar, and a
// Help popup marked right-aligned. Item 11 starts checked and item 23 grayed.
Menu trackerLikeMenu() {
    return Menu{
        I::popupOf("&File", {I::item(3, "&Open Another Help File"), I::separator(),
                             I::item(4, "&Quit Pathwise\t(Ctrl-Q)")}),
        I::popupOf("&Display", {I::item(11, "&Keep Focus \t(Ctrl-F)", {.checked = true}),
                                I::item(22, "Show Cont&ext Strings\t(Ctrl-E)"),
                                I::item(23, "Set Display &Options..\t(Ctrl-O)", {.grayed = true})}),
        I::item(12, "<="),
        I::item(13, "=>"),
        I::popupOf("&Help", {I::item(122, "&About...")}, {.rightAligned = true}),
    };
}

// Lists a widget's own actions in order, with "--" for each separator.
QStringList texts(const QWidget& widget) {
    QStringList found;
    for (const QAction* action : widget.actions())
        found << (action->isSeparator() ? QStringLiteral("--") : action->text());
    return found;
}

// findChildren searches the whole tree, so items inside popups and in the corner bar are found
// from the main bar too. Separators are skipped; the first action whose data equals the command is
// returned, or null if none matches.
QAction* actionOf(const QWidget& widget, int command) {
    for (QAction* action : widget.findChildren<QAction*>())
        if (action->data().toInt() == command && !action->isSeparator())
            return action;
    return nullptr;
}

// Valid only for positions holding popups (0 File, 1 Display); the bar items 12 and 13 have no
// menu.
class QtHostMenuTest : public GuiTest {
protected:
    std::unique_ptr<JournalWindow> window_ = makeWindow(mainSpec(), trackerLikeMenu());
    QMenuBar& bar() { return *frameOf(*window_).menuBar(); }
    QMenu& popup(int position) { return *bar().actions().at(position)->menu(); }
};

// The right-aligned Help popup is not on the main bar. It sits in a second menu bar placed in the
// top-right corner.
TEST_F(QtHostMenuTest, TheBarHoldsThePopupsAndItsOwnItemsWithHelpAtTheRight) {
    EXPECT_EQ(texts(bar()), (QStringList{"&File", "&Display", "<=", "=>"}));
    const auto* corner = qobject_cast<QMenuBar*>(bar().cornerWidget(Qt::TopRightCorner));
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(texts(*corner), QStringList{"&Help"});
}

// Separators keep their place, and the tab with its shortcut hint stays in the item text as given.
TEST_F(QtHostMenuTest, APopupShowsItsItemsWithSeparatorsAndShortcutHints) {
    EXPECT_EQ(texts(popup(0)),
              (QStringList{"&Open Another Help File", "--", "&Quit Pathwise\t(Ctrl-Q)"}));
}

// One item case: command number and the expected check and enabled state.
struct ItemRow {
    const char* name;
    int command;
    bool checked;
    bool enabled;
};

class QtHostMenuItemTest : public QtHostMenuTest, public ::testing::WithParamInterface<ItemRow> {};

TEST_P(QtHostMenuItemTest, TheItemShowsItsMarkAndWhetherItCanBeChosen) {
    const ItemRow& row = GetParam();
    const QAction* action = actionOf(bar(), row.command);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->isChecked(), row.checked);
    EXPECT_EQ(action->isEnabled(), row.enabled);
}

// Item 12 sits on the bar itself, not in a popup, yet it is found and shows as enabled and
// unchecked.
INSTANTIATE_TEST_SUITE_P(Items, QtHostMenuItemTest,
                         ::testing::Values(ItemRow{"KeepFocusChecked", 11, true, true},
                                           ItemRow{"ContextStringsUnchecked", 22, false, true},
                                           ItemRow{"DisplayOptionsGrayed", 23, false, false},
                                           ItemRow{"CollapseOnTheBar", 12, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Triggering item 11 posts command 11, but the host does not toggle the mark; it stays checked
// until the program changes it.
TEST_F(QtHostMenuTest, ChoosingAnItemPostsItsCommandAndLeavesTheMarkToTheProgram) {
    actionOf(bar(), 11)->trigger();
    settle();
    EXPECT_EQ(window_->commands, std::vector<int>{11});
    EXPECT_TRUE(actionOf(bar(), 11)->isChecked());
}

// The mark is the switch's state: setting it through the window is all a
// program does, and the menu on the screen follows.
TEST_F(QtHostMenuTest, AMarkTheProgramSetsAppearsOnTheBar) {
    // checkMark reads the mark back, and for a command not in the menu (999) it gives nullopt
    // rather than false.
    window_->setCheckMark(11, false);
    window_->setCheckMark(22, true);
    EXPECT_FALSE(actionOf(bar(), 11)->isChecked());
    EXPECT_TRUE(actionOf(bar(), 22)->isChecked());
    EXPECT_EQ(window_->checkMark(22), true);
    EXPECT_EQ(window_->checkMark(999), std::nullopt);
}

// An item placed directly on the bar posts its command just as a popup item does.
TEST_F(QtHostMenuTest, AnItemOnTheBarPostsItsCommand) {
    actionOf(bar(), 13)->trigger();
    settle();
    EXPECT_EQ(window_->commands, std::vector<int>{13});
}

} // namespace
} // namespace pathwise::qt
