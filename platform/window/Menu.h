#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace pathwise::window {

enum class MenuItemKind {
    command,   // sends its command number when chosen
    separator, // a line between groups of items
    popup,     // opens a menu of its own
};

// Options of an item as a menu resource gives them.
struct MenuItemOptions {
    bool checked = false;
    bool grayed = false;
    // On a menu bar, this item and every item after it sit at the right end.
    bool rightAligned = false;
};

// What the program can ask of an item.
struct MenuItemState {
    bool checked = false;
    bool grayed = false;

    friend bool operator==(const MenuItemState&, const MenuItemState&) = default;
};

struct MenuItem;

// A menu as data: a menu bar or a popup, a list of items in display order.
//
// Operations "by command" find the first item with that command number in menu
// order, looking into each popup where it stands (depth first), so a command
// that is both on the bar and in a popup is found where it comes first. They
// report an absent item instead of failing. Check marks are program state:
// display switches read them to know which way to toggle.
class Menu {
public:
    Menu() = default;
    Menu(std::initializer_list<MenuItem> items);

    [[nodiscard]] const std::vector<MenuItem>& items() const;
    [[nodiscard]] std::size_t size() const;

    // The popup at a position of this menu, counting every item; null when the
    // item there is not a popup or there is none.
    [[nodiscard]] Menu* popupAt(std::size_t position);
    [[nodiscard]] const Menu* popupAt(std::size_t position) const;

    [[nodiscard]] MenuItem* findItem(int command);
    [[nodiscard]] const MenuItem* findItem(int command) const;
    [[nodiscard]] bool contains(int command) const;

    // Sets or clears the check mark; answers the previous mark, or nothing when
    // no item has that command.
    std::optional<bool> checkItem(int command, bool checked);
    // Enables or grays an item; answers whether it was enabled before.
    std::optional<bool> enableItem(int command, bool enabled);
    [[nodiscard]] std::optional<MenuItemState> itemState(int command) const;
    // Replaces an item's text; false when no item has that command.
    bool setItemText(int command, std::string text);

    void append(MenuItem item);
    void appendItem(int command, std::string text);
    void appendSeparator();
    // Removes the first item with that command; false when there is none.
    bool removeItem(int command);

    // Position of the first right-aligned item of a menu bar (size() when none):
    // from there on the items sit at the bar's right end.
    [[nodiscard]] std::size_t rightAlignedFrom() const;

private:
    std::vector<MenuItem> items_;
};

// One entry of a menu: a command item, a separator, or a popup with its items.
//
// Built with the factories below, so a menu resource reads as nested lists:
//   Menu{MenuItem::popupOf("&File", {MenuItem::item(3, "&Open"), MenuItem::separator()}),
//        MenuItem::item(12, "<="), MenuItem::popupOf("\a&Help", {...})}
// A text that starts with the alert character '\a' (or the backspace character
// 0x08 that compiled menu resources hold in its place) marks the item as
// right-aligned; the marker is taken off the text. Texts keep their "&"
// mnemonic markers and "\t" shortcut hints (see MenuText.h).
struct MenuItem {
    MenuItemKind kind = MenuItemKind::command;
    int command = 0;
    std::string text;
    bool checked = false;
    bool grayed = false;
    bool rightAligned = false;
    Menu popup; // the items of a popup; empty for the other kinds

    [[nodiscard]] static MenuItem item(int command, std::string text, MenuItemOptions options = {});
    [[nodiscard]] static MenuItem separator();
    [[nodiscard]] static MenuItem popupOf(std::string text, std::initializer_list<MenuItem> items,
                                          MenuItemOptions options = {});
};

} // namespace pathwise::window
