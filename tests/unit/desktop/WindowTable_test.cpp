#include "WindowTable.h"

#include <gtest/gtest.h>

namespace pathwise::desktop {
namespace {

WindowInfo window(const std::string& className, Hwnd parent = 0, Hwnd owner = 0) {
    WindowInfo info;
    info.className = className;
    info.parent = parent;
    info.owner = owner;
    return info;
}

TEST(WindowTable, HandlesMoveRoundAndSkipThoseInUse) {
    WindowTable table;
    Hwnd a = *table.add(window("A"), 1);
    Hwnd b = *table.add(window("B"), 1);
    table.remove(a);
    Hwnd c = *table.add(window("C"), 1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 3) << "a freed handle is not reused while later ones are free";
}

TEST(WindowTable, DependentsAreChildrenAndOwnedWindowsDeepestFirst) {
    WindowTable table;
    Hwnd main = *table.add(window("Main"), 1);
    Hwnd control = *table.add(window("Button", main), 1);
    Hwnd dialog = *table.add(window("Dialog", 0, main), 2);
    Hwnd inDialog = *table.add(window("Edit", dialog), 2);
    auto gone = table.withDependents(main);
    ASSERT_EQ(gone.size(), 4u);
    EXPECT_EQ(gone.back(), main);
    auto position = [&](Hwnd h) { return std::find(gone.begin(), gone.end(), h) - gone.begin(); };
    EXPECT_LT(position(inDialog), position(dialog));
    EXPECT_LT(position(control), position(main));
}

TEST(WindowTable, ChildrenAreFoundUnderTheirParentOnly) {
    WindowTable table;
    Hwnd main = *table.add(window("Main"), 1);
    Hwnd list = *table.add(window("ListBox", main), 1);
    EXPECT_EQ(table.findByClass(0, "ListBox", nullptr), 0);
    EXPECT_EQ(table.findByClass(main, "listbox", nullptr), list);
    EXPECT_EQ(table.list(0), (std::vector<Hwnd>{main}));
    EXPECT_EQ(table.topLevelOf(list), main);
}

TEST(WindowTable, EachProgramsWindowsAreCountedAsTheyComeAndGo) {
    WindowTable table;
    Hwnd a = *table.add(window("A"), 1);
    Hwnd b = *table.add(window("B", a), 1);
    Hwnd c = *table.add(window("C"), 2);
    EXPECT_EQ(table.countOwnedBy(1), 2u);
    EXPECT_EQ(table.countOwnedBy(2), 1u);
    table.remove(b);
    EXPECT_EQ(table.ownedBy(1), std::vector<Hwnd>{a});
    EXPECT_EQ(table.list(a), std::vector<Hwnd>{});
    table.remove(c);
    EXPECT_EQ(table.countOwnedBy(2), 0u);
    EXPECT_EQ(table.ownedBy(2), std::vector<Hwnd>{});
}

TEST(WindowTable, ChildrenListInTheOrderTheyWereMadeAfterOthersGo) {
    WindowTable table;
    Hwnd main = *table.add(window("Main"), 1);
    Hwnd first = *table.add(window("Edit", main), 1);
    Hwnd second = *table.add(window("Button", main), 1);
    Hwnd third = *table.add(window("Button", main), 1);
    table.remove(second);
    EXPECT_EQ(table.list(main), (std::vector<Hwnd>{first, third}));
    EXPECT_EQ(table.findByClass(main, "BUTTON", nullptr), third);
}

TEST(WindowTable, ALongChainOfOwnedWindowsGoesWhole) {
    WindowTable table;
    Hwnd first = *table.add(window("Link"), 1);
    Hwnd last = first;
    for (int i = 0; i < 60000; ++i)
        last = *table.add(window("Link", 0, last), 1);
    auto gone = table.withDependents(first);
    ASSERT_EQ(gone.size(), 60001u);
    EXPECT_EQ(gone.front(), last);
    EXPECT_EQ(gone.back(), first);
}

} // namespace
} // namespace pathwise::desktop
