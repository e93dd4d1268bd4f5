/*
 * Exercises ListBox as a headless list control: adding, inserting and deleting texts, prefix and
 * exact search, item data, single and extended selection, and which of these reach the notify
 * sink. Program calls such as setCurrentSelection never notify, while the user calls notify only
 * when the style has notify set. Each test makes a list, fills it, and only then attaches a
 * NotificationSpy, so the spy sees just what follows the filling. Several groups are table-driven,
 * and each row becomes a named gtest case.
 */
#include "NotificationSpy.h"
#include "window/ListBox.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace pathwise::window {
namespace {

using testing_support::NotificationSpy;
using Notifications = std::vector<NotificationSpy::Notification>;
using Texts = std::vector<std::string>;

// Control id that every notification carries; the spy's expected pairs are built with it.
constexpr int listId = 102;
// Any flag a designated initializer does not name stays false, so notifying is unsorted and
// single-selection.
constexpr ListBoxStyle notifying{.notify = true};
constexpr ListBoxStyle sortedNotifying{.sorted = true, .notify = true};
constexpr ListBoxStyle extended{.notify = true, .extendedSelection = true};

// Controls stay where they are made, so a test makes its list and then fills it.
void fill(ListBox& list, std::initializer_list<const char*> texts) {
    for (const char* text : texts) {
        list.addString(text);
    }
}

// Reads every item back in index order; dereferencing itemText relies on each index below count()
// having text.
Texts textsOf(const ListBox& list) {
    Texts texts;
    for (int i = 0; i < list.count(); ++i) {
        texts.push_back(*list.itemText(i));
    }
    return texts;
}

// start is the index the search begins after, prefix the text sought, and found the expected index
// or LB_ERR.
struct PrefixRow {
    std::string name;
    int start;
    std::string prefix;
    int found;
};

class ListBoxPrefixSearch : public testing::TestWithParam<PrefixRow> {};

TEST_P(ListBoxPrefixSearch, FindsTheFirstItemAfterTheStartWrappingAround) {
    ListBox list(listId, notifying);
    fill(list, {"Apple", "apricot", "Banana", "blueberry", "Cherry"});
    EXPECT_EQ(list.findString(GetParam().start, GetParam().prefix), GetParam().found);
}

// The search begins just after start, wraps, and reaches start last: from 1, "ap" tries Banana,
// blueberry and Cherry, then finds Apple at 0 before ever getting back to apricot. A start of -1
// and a start past the end (9) both search from index 0, and an empty prefix matches the first
// item tried.
const PrefixRow prefixRows[] = {
    {"FromTheBeginning", -1, "ap", 0},
    {"SearchStartsAfterTheStartIndex", 0, "ap", 1},
    {"WrapsAroundToTheTop", 1, "ap", 0},
    {"WrapsFromTheLastItem", 4, "b", 2},
    {"IgnoresCase", 2, "B", 3},
    {"ReachesTheStartItemLast", 3, "BLUEBERRY", 3},
    {"NoItemBeginsWithIt", -1, "z", LB_ERR},
    {"LongerThanTheItem", -1, "apples", LB_ERR},
    {"EmptyPrefixMatchesTheNextItem", 0, "", 1},
    {"StartOutOfRangeSearchesFromTheBeginning", 9, "c", 4},
};

INSTANTIATE_TEST_SUITE_P(Prefixes, ListBoxPrefixSearch, testing::ValuesIn(prefixRows),
                         [](const auto& info) { return info.param.name; });

// Sorting ignores case, and a text equal to one already present goes after it, so "apple" stays
// ahead of the later "APPLE".
TEST(ListBox, SortedListPlacesTextsIgnoringCase) {
    ListBox list(listId, sortedNotifying);
    fill(list, {"Zebra", "apple", "Mango", "APPLE"});
    EXPECT_EQ(textsOf(list), (Texts{"apple", "APPLE", "Mango", "Zebra"}));
}

// addString answers where the item landed: sorted, "c" goes between "b" and "d" at 1; unsorted, it
// goes to the end at 2.
TEST(ListBox, AddAnswersTheIndexOfTheNewItem) {
    ListBox list(listId, sortedNotifying);
    fill(list, {"b", "d"});
    EXPECT_EQ(list.addString("c"), 1);
    ListBox unsorted(listId, notifying);
    fill(unsorted, {"b", "d"});
    EXPECT_EQ(unsorted.addString("c"), 2);
}

// insertString never sorts: index 0 puts "z" first, -1 appends (index 3 once there are three
// items), and an index beyond the count is refused.
TEST(ListBox, InsertPutsTheTextAtItsIndexEvenWhenSorted) {
    ListBox list(listId, sortedNotifying);
    fill(list, {"a", "c"});
    EXPECT_EQ(list.insertString(0, "z"), 0);
    EXPECT_EQ(list.insertString(-1, "b"), 3);
    EXPECT_EQ(list.insertString(9, "x"), LB_ERR);
    EXPECT_EQ(textsOf(list), (Texts{"z", "a", "c", "b"}));
}

// deleteString answers how many items are left, here 2 of the 3, and LB_ERR for an index that does
// not exist.
TEST(ListBox, DeleteAnswersTheItemsLeft) {
    ListBox list(listId, notifying);
    fill(list, {"a", "b", "c"});
    EXPECT_EQ(list.deleteString(1), 2);
    EXPECT_EQ(list.deleteString(5), LB_ERR);
    EXPECT_EQ(textsOf(list), (Texts{"a", "c"}));
}

// The selection follows its item: deleting an item above it moves it from 1 to 0, inserting above
// moves it back to 1, and deleting the selected item leaves no selection.
TEST(ListBox, SelectionFollowsItsItemWhenOthersComeAndGo) {
    ListBox list(listId, notifying);
    fill(list, {"a", "b", "c"});
    list.setCurrentSelection(1);
    list.deleteString(0);
    EXPECT_EQ(list.currentSelection(), 0);
    list.insertString(0, "z");
    EXPECT_EQ(list.currentSelection(), 1);
    list.deleteString(1);
    EXPECT_EQ(list.currentSelection(), LB_ERR);
}

TEST(ListBox, ResetEmptiesTheList) {
    ListBox list(listId, notifying);
    fill(list, {"a", "b"});
    list.setCurrentSelection(1);
    list.resetContent();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.currentSelection(), LB_ERR);
}

// textLength of "Overview" is its 8 characters; item data starts at 0 and can hold a negative
// value; reading a missing index gives nullopt and writing one gives LB_ERR.
TEST(ListBox, ItemsCarryTextAndData) {
    ListBox list(listId, notifying);
    fill(list, {"Overview"});
    EXPECT_EQ(list.textLength(0), 8);
    EXPECT_EQ(list.textLength(1), LB_ERR);
    EXPECT_EQ(list.itemData(0), 0);
    EXPECT_EQ(list.setItemData(0, -70000), LB_OKAY);
    EXPECT_EQ(list.itemData(0), -70000);
    EXPECT_EQ(list.itemData(1), std::nullopt);
    EXPECT_EQ(list.itemText(1), std::nullopt);
    EXPECT_EQ(list.setItemData(1, 5), LB_ERR);
}

// selectString selects the first match ("app" matches Apple at 0, ignoring case) and answers its
// index, yet nothing reaches the spy.
TEST(ListBox, ProgramSelectionNeverNotifies) {
    ListBox list(listId, notifying);
    fill(list, {"Apple", "Banana"});
    NotificationSpy spy;
    spy.listenTo(list);
    EXPECT_EQ(list.setCurrentSelection(1), 1);
    EXPECT_EQ(list.selectString(-1, "app"), 0);
    EXPECT_EQ(list.currentSelection(), 0);
    EXPECT_TRUE(spy.received.empty());
}

TEST(ListBox, FailedSelectByPrefixKeepsTheSelection) {
    ListBox list(listId, notifying);
    fill(list, {"Apple", "Banana"});
    list.setCurrentSelection(1);
    EXPECT_EQ(list.selectString(0, "zz"), LB_ERR);
    EXPECT_EQ(list.currentSelection(), 1);
}

// setCurrentSelection(-1) clears and answers LB_ERR; an out-of-range index also answers LB_ERR and
// drops the earlier selection, as the false isSelected(0) shows.
TEST(ListBox, ClearingTheSelectionAnswersNoIndex) {
    ListBox list(listId, notifying);
    fill(list, {"Apple", "Banana"});
    list.setCurrentSelection(1);
    EXPECT_EQ(list.setCurrentSelection(-1), LB_ERR);
    EXPECT_EQ(list.currentSelection(), LB_ERR);
    list.setCurrentSelection(0);
    EXPECT_EQ(list.setCurrentSelection(7), LB_ERR);
    EXPECT_FALSE(list.isSelected(0));
}

// Exact search also starts after start and wraps: from 0, "apple" passes over "apple pie" and
// matches "APPLE" at 2.
TEST(ListBox, FindExactMatchesTheWholeTextIgnoringCase) {
    ListBox list(listId, notifying);
    fill(list, {"Apple", "apple pie", "APPLE"});
    EXPECT_EQ(list.findStringExact(-1, "apple"), 0);
    EXPECT_EQ(list.findStringExact(0, "apple"), 2);
    EXPECT_EQ(list.findStringExact(-1, "app"), LB_ERR);
}

// act is the user action applied once selection is at 0; notified is the exact ordered list of
// (id, code) pairs; selection is the current selection afterwards.
struct UserRow {
    std::string name;
    ListBoxStyle style;
    void (*act)(ListBox&);
    Notifications notified;
    int selection;
};

class ListBoxUserAction : public testing::TestWithParam<UserRow> {};

// The selection is set before the spy listens, so only what act causes is compared.
TEST_P(ListBoxUserAction, NotifiesOnlyWithTheNotifyStyle) {
    ListBox list(listId, GetParam().style);
    fill(list, {"a", "b", "c"});
    list.setCurrentSelection(0);
    NotificationSpy spy;
    spy.listenTo(list);
    GetParam().act(list);
    EXPECT_EQ(spy.received, GetParam().notified);
    EXPECT_EQ(list.currentSelection(), GetParam().selection);
}

// Clicking the item already selected still notifies; a double click gives LBN_SELCHANGE and then
// LBN_DBLCLK; a key that cannot move, an unhandled key, a click past the last item and a disabled
// list all give nothing.
const UserRow userRows[] = {
    {"ClickNotifiesSelectionChange",
     notifying,
     [](ListBox& l) { l.userClick(2); },
     {{listId, LBN_SELCHANGE}},
     2},
    {"ClickWithoutNotifyStyleIsSilent", {}, [](ListBox& l) { l.userClick(2); }, {}, 2},
    {"ClickOnTheSelectedItemNotifiesToo",
     notifying,
     [](ListBox& l) { l.userClick(0); },
     {{listId, LBN_SELCHANGE}},
     0},
    {"DoubleClickSelectsThenNotifiesDoubleClick",
     notifying,
     [](ListBox& l) { l.userDoubleClick(1); },
     {{listId, LBN_SELCHANGE}, {listId, LBN_DBLCLK}},
     1},
    {"DoubleClickWithoutNotifyStyleIsSilent", {}, [](ListBox& l) { l.userDoubleClick(1); }, {}, 1},
    {"KeyDownMovesAndNotifies",
     notifying,
     [](ListBox& l) { l.userKey(VK_DOWN); },
     {{listId, LBN_SELCHANGE}},
     1},
    {"KeyUpAtTheTopDoesNotMove", notifying, [](ListBox& l) { l.userKey(VK_UP); }, {}, 0},
    {"EndGoesToTheLastItem",
     notifying,
     [](ListBox& l) { l.userKey(VK_END); },
     {{listId, LBN_SELCHANGE}},
     2},
    {"OtherKeysDoNothing", notifying, [](ListBox& l) { l.userKey(VK_F1); }, {}, 0},
    {"ClickBelowTheItemsDoesNothing", notifying, [](ListBox& l) { l.userClick(3); }, {}, 0},
    {"DisabledListIgnoresTheUser",
     notifying,
     [](ListBox& l) {
         // The list is disabled inside act, after the spy listens, so the empty expectation also
         // shows that setEnabled sends nothing.
         l.setEnabled(false);
         l.userClick(1);
     },
     {},
     0},
};

INSTANTIATE_TEST_SUITE_P(User, ListBoxUserAction, testing::ValuesIn(userRows),
                         [](const auto& info) { return info.param.name; });

// With four page rows, PgDn moves from 0 to 3, then stops at the last item, 5; PgUp from 5 reaches
// 1.
TEST(ListBox, PageKeysMoveByThePageRows) {
    ListBox list(listId, notifying);
    fill(list, {"a", "b", "c", "d", "e", "f"});
    list.setPageRows(4);
    list.userKey(VK_NEXT);
    EXPECT_EQ(list.currentSelection(), 3);
    list.userKey(VK_NEXT);
    EXPECT_EQ(list.currentSelection(), 5);
    list.userKey(VK_PRIOR);
    EXPECT_EQ(list.currentSelection(), 1);
}

// An extended list takes several selections from the program: selectRange clamps its end, so 3 to
// 9 selects 3 and 4; index -1 selects all five; an index past the end is refused; none of this
// notifies.
TEST(ListBox, ManySelectionsByTheProgram) {
    ListBox list(listId, extended);
    fill(list, {"a", "b", "c", "d", "e"});
    NotificationSpy spy;
    spy.listenTo(list);
    EXPECT_EQ(list.setSelected(1, true), LB_OKAY);
    EXPECT_EQ(list.selectRange(3, 9, true), LB_OKAY);
    EXPECT_EQ(list.selectedItems(), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(list.selectedCount(), 3);
    EXPECT_EQ(list.setSelected(4, false), LB_OKAY);
    EXPECT_FALSE(list.isSelected(4));
    EXPECT_EQ(list.setSelected(-1, true), LB_OKAY);
    EXPECT_EQ(list.selectedCount(), 5);
    EXPECT_EQ(list.setSelected(7, true), LB_ERR);
    EXPECT_TRUE(spy.received.empty());
}

// A single-selection list refuses every multi-selection call, and selectedCount answers LB_ERR
// rather than a count.
TEST(ListBox, ManySelectionsAreRefusedBySingleSelectionLists) {
    ListBox list(listId, notifying);
    fill(list, {"a", "b"});
    EXPECT_EQ(list.setSelected(0, true), LB_ERR);
    EXPECT_EQ(list.selectRange(0, 1, true), LB_ERR);
    EXPECT_EQ(list.selectedCount(), LB_ERR);
    EXPECT_TRUE(list.selectedItems().empty());
    EXPECT_FALSE(list.isSelected(0));
}

// A plain click selects one item, a Ctrl click toggles one, and a Shift click selects from the
// last clicked item: after the Ctrl click on 1, Shift+4 gives 1 to 4 and puts the caret on 4. Each
// of the five clicks notifies once.
TEST(ListBox, ExtendedClicksWithCtrlToggleAndWithShiftSelectARange) {
    ListBox list(listId, extended);
    fill(list, {"a", "b", "c", "d", "e"});
    NotificationSpy spy;
    spy.listenTo(list);
    list.userClick(1);
    list.userClick(3, {.control = true});
    EXPECT_EQ(list.selectedItems(), (std::vector<int>{1, 3}));
    list.userClick(1, {.control = true});
    EXPECT_EQ(list.selectedItems(), (std::vector<int>{3}));
    list.userClick(4, {.shift = true});
    EXPECT_EQ(list.selectedItems(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(list.caretIndex(), 4);
    list.userClick(0);
    EXPECT_EQ(list.selectedItems(), (std::vector<int>{0}));
    EXPECT_EQ(spy.received.size(), 5u);
}

// LBS_STANDARD carries the sort and notify bits, while LBS_EXTENDEDSEL alone gives only extended
// selection.
TEST(ListBox, StyleBitsGiveTheListStyle) {
    EXPECT_EQ(ListBoxStyle::fromStyle(LBS_STANDARD),
              (ListBoxStyle{.sorted = true, .notify = true}));
    EXPECT_EQ(ListBoxStyle::fromStyle(LBS_EXTENDEDSEL), (ListBoxStyle{.extendedSelection = true}));
}

} // namespace
} // namespace pathwise::window
