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

} // namespace
} // namespace pathwise::desktop
