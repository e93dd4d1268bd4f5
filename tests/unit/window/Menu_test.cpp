/*
 * Tests Menu, a tree of items reached by command id, against a bar built like the tracker's.
 * Lookups by command search the popups as well, so checkItem, enableItem, setItemText, removeItem
 * and findItem reach an item at any level. A command listed twice resolves to the first place it
 * is found. Each test builds its own bar with trackerBar, so no change carries over from one test
 * to the next.
 */
#include "window/Menu.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace pathwise::window {
namespace {

using Item = MenuItem;

// A menu bar in the shape of the tracker's: popups, a command on the bar that
// also sits in a popup, a ticked item and a right-aligned help popup.
Menu trackerBar() {
    return {
        Item::popupOf("&File",
                      {
                          Item::item(3, "&Open Another Help File"),
                          Item::item(5, "Current File &Information\t(Ctrl-I)"),
                          Item::separator(),
                          Item::item(4, "&Quit Pathwise\t(Ctrl-Q)"),
                          Item::separator(),
                      }),
        Item::popupOf("&Display",
                      {
                          Item::item(11, "&Keep Focus \t(Ctrl-F)"),
                          Item::item(24, "&Top Most Position", {.checked = true}),
                          Item::item(12, "&Collapse Level \t(Ctrl-C)     <="),
                      }),
        Item::item(12, "<="),
        Item::popupOf("\a&Help", {Item::item(132, "&How to use Tracker\t(F1)")}),
    };
}

// previous is the mark before the call and after the state left afterwards; both are nullopt for a
// command that no item has.
struct CheckRow {
    std::string name;
    int command;
    bool check;
    std::optional<bool> previous;
    std::optional<MenuItemState> after;
};

class MenuCheck : public testing::TestWithParam<CheckRow> {};

TEST_P(MenuCheck, AnswersThePreviousMarkAndKeepsTheNewOne) {
    Menu bar = trackerBar();
    EXPECT_EQ(bar.checkItem(GetParam().command, GetParam().check), GetParam().previous);
    EXPECT_EQ(bar.itemState(GetParam().command), GetParam().after);
}

// checkItem answers the old mark whatever the new one is, so checking an item that is already
// ticked answers true and leaves it ticked.
const CheckRow checkRows[] = {
    {"CheckAnUncheckedItem", 11, true, false, MenuItemState{.checked = true}},
    {"CheckATickedItem", 24, true, true, MenuItemState{.checked = true}},
    {"UncheckATickedItem", 24, false, true, MenuItemState{.checked = false}},
    {"UncheckAnUncheckedItem", 11, false, false, MenuItemState{.checked = false}},
    {"ItemInAnotherPopup", 5, true, false, MenuItemState{.checked = true}},
    {"AbsentItemIsToldAbsent", 999, true, std::nullopt, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Marks, MenuCheck, testing::ValuesIn(checkRows),
                         [](const auto& info) { return info.param.name; });

TEST(Menu, ItemStateTellsAnAbsentItem) {
    EXPECT_EQ(trackerBar().itemState(999), std::nullopt);
    EXPECT_FALSE(trackerBar().contains(999));
    EXPECT_TRUE(trackerBar().contains(132));
}

// Command 12 is found in the Display popup before the bar's own item at index 2, so only the
// popup's copy is ticked.
TEST(Menu, CommandIsFoundWhereItComesFirst) {
    Menu bar = trackerBar();
    bar.checkItem(12, true);
    EXPECT_TRUE(bar.popupAt(1)->items()[2].checked);
    EXPECT_FALSE(bar.items()[2].checked);
}

TEST(Menu, ChangingTextFindsTheItemByCommand) {
    Menu bar = trackerBar();
    EXPECT_TRUE(bar.setItemText(5, "File &Information\t(Ctrl-I)"));
    EXPECT_EQ(bar.findItem(5)->text, "File &Information\t(Ctrl-I)");
    EXPECT_FALSE(bar.setItemText(999, "nothing"));
}

// appendItem through the pointer from popupAt changes the bar itself, as the later findItem on the
// bar shows.
TEST(Menu, AppendedItemGoesToTheEndOfItsPopup) {
    Menu bar = trackerBar();
    bar.popupAt(0)->appendItem(100, "&1 demo.hlp");
    const Menu& file = *bar.popupAt(0);
    EXPECT_EQ(file.size(), 6u);
    EXPECT_EQ(file.items().back().command, 100);
    EXPECT_EQ(bar.findItem(100)->text, "&1 demo.hlp");
}

// popupAt counts every item on the bar, commands included, and answers nullptr for a command or
// for an index past the end.
TEST(Menu, PopupAtCountsEveryItemOfTheBar) {
    const Menu bar = trackerBar();
    EXPECT_EQ(bar.items()[1].text, "&Display");
    EXPECT_TRUE(bar.popupAt(1)->contains(24));
    EXPECT_EQ(bar.popupAt(2), nullptr); // "<=" is a command on the bar
    EXPECT_EQ(bar.popupAt(9), nullptr);
}

// A leading "\a" is removed from the popup's text and makes it right-aligned; rightAlignedFrom
// gives the index of that first right-aligned item.
TEST(Menu, AlertMarkerRightAlignsAndLeavesTheText) {
    const Menu bar = trackerBar();
    EXPECT_EQ(bar.items()[3].text, "&Help");
    EXPECT_TRUE(bar.items()[3].rightAligned);
    EXPECT_EQ(bar.rightAlignedFrom(), 3u);
}

TEST(Menu, RightAlignmentMayBeGivenAsAnOption) {
    const Menu bar{Item::popupOf("&File", {}), Item::popupOf("&?", {}, {.rightAligned = true})};
    EXPECT_EQ(bar.items()[1].text, "&?");
    EXPECT_EQ(bar.rightAlignedFrom(), 1u);
}

// With nothing right-aligned, rightAlignedFrom answers the item count, one past the last index.
TEST(Menu, WithoutRightAlignmentEverythingStaysLeft) {
    const Menu bar{Item::popupOf("&File", {})};
    EXPECT_EQ(bar.rightAlignedFrom(), 1u);
}

// enableItem answers whether the item was enabled before the call, and a disabled item reads as
// grayed in itemState.
TEST(Menu, EnablingAnswersWhetherItWasEnabled) {
    Menu bar = trackerBar();
    EXPECT_EQ(bar.enableItem(3, false), true);
    EXPECT_EQ(bar.itemState(3), (MenuItemState{.grayed = true}));
    EXPECT_EQ(bar.enableItem(3, true), false);
    EXPECT_EQ(bar.enableItem(999, true), std::nullopt);
}

// Removing command 4 leaves four of the File popup's five entries, and a second removal finds
// nothing.
TEST(Menu, RemovingTakesTheItemOutOfItsPopup) {
    Menu bar = trackerBar();
    EXPECT_TRUE(bar.removeItem(4));
    EXPECT_FALSE(bar.contains(4));
    EXPECT_EQ(bar.popupAt(0)->size(), 4u);
    EXPECT_FALSE(bar.removeItem(4));
}

// Checking command 0 answers nullopt even with separators present, so a separator is never found
// by command.
TEST(Menu, SeparatorsCarryNoCommand) {
    Menu bar = trackerBar();
    bar.popupAt(0)->appendSeparator();
    EXPECT_EQ(bar.popupAt(0)->items().back().kind, MenuItemKind::separator);
    EXPECT_EQ(bar.checkItem(0, true), std::nullopt);
}

} // namespace
} // namespace pathwise::window
