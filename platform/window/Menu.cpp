/*
 * Holds menus as plain data and answers the program's questions about them. A Menu owns a vector
 * of MenuItem values, and each popup item owns a nested Menu, so a whole menu tree is copied and
 * destroyed with its root. Every by-command operation goes through findItem, which walks the tree
 * depth first and yields the first command item with that number. The non-const overloads reuse
 * the const ones and cast the result back. The MenuItem factories build items from resource texts
 * and take a leading right-align marker off the text.
 */
#include "window/Menu.h"

#include <algorithm>
#include <utility>

namespace pathwise::window {
namespace {

// Accepts either marker character; callers test only the first character of a text.
bool isRightAlignMarker(char c) {
    return c == '\a' || c == '\b';
}

// Takes a leading right-align marker off a resource text.
MenuItem withResourceText(MenuItem item, std::string text) {
    // This only ever sets rightAligned and never clears it, so a flag already set from the options
    // stays when the text has no marker; e.g. "\a&Help" becomes "&Help" with rightAligned true.
    if (!text.empty() && isRightAlignMarker(text.front())) {
        text.erase(0, 1);
        item.rightAligned = true;
    }
    item.text = std::move(text);
    return item;
}

// Copies the three flags onto the item; kind, command, text and popup are left as they are.
MenuItem withOptions(MenuItem item, MenuItemOptions options) {
    item.checked = options.checked;
    item.grayed = options.grayed;
    item.rightAligned = options.rightAligned;
    return item;
}

// Requires kind command, so a separator or popup never matches, even though its command field is
// 0.
bool isCommand(const MenuItem& item, int command) {
    return item.kind == MenuItemKind::command && item.command == command;
}

} // namespace

Menu::Menu(std::initializer_list<MenuItem> items) : items_(items) {}

const std::vector<MenuItem>& Menu::items() const {
    return items_;
}

std::size_t Menu::size() const {
    return items_.size();
}

Menu* Menu::popupAt(std::size_t position) {
    // Delegates to the const overload and casts the result back, so both overloads share one
    // lookup.
    return const_cast<Menu*>(std::as_const(*this).popupAt(position));
}

const Menu* Menu::popupAt(std::size_t position) const {
    // Positions count separators and command items too; e.g. position 2 of {File popup, separator,
    // Edit popup} is Edit.
    if (position >= items_.size() || items_[position].kind != MenuItemKind::popup) {
        return nullptr;
    }
    return &items_[position].popup;
}

MenuItem* Menu::findItem(int command) {
    return const_cast<MenuItem*>(std::as_const(*this).findItem(command));
}

const MenuItem* Menu::findItem(int command) const {
    for (const MenuItem& item : items_) {
        // An item is tested before its own popup is searched, and a popup's contents before the
        // items after it, so the first match in reading order wins.
        if (isCommand(item, command)) {
            return &item;
        }
        if (item.kind == MenuItemKind::popup) {
            if (const MenuItem* found = item.popup.findItem(command)) {
                return found;
            }
        }
    }
    return nullptr;
}

bool Menu::contains(int command) const {
    return findItem(command) != nullptr;
}

std::optional<bool> Menu::checkItem(int command, bool checked) {
    MenuItem* item = findItem(command);
    if (item == nullptr) {
        return std::nullopt;
    }
    // std::exchange stores the new mark and returns the old one.
    return std::exchange(item->checked, checked);
}

std::optional<bool> Menu::enableItem(int command, bool enabled) {
    MenuItem* item = findItem(command);
    if (item == nullptr) {
        return std::nullopt;
    }
    // grayed holds the opposite of enabled, so the old value is negated; e.g. a grayed item given
    // true ends ungrayed and returns false.
    return !std::exchange(item->grayed, !enabled);
}

std::optional<MenuItemState> Menu::itemState(int command) const {
    const MenuItem* item = findItem(command);
    if (item == nullptr) {
        return std::nullopt;
    }
    return MenuItemState{item->checked, item->grayed};
}

bool Menu::setItemText(int command, std::string text) {
    MenuItem* item = findItem(command);
    if (item == nullptr) {
        return false;
    }
    item->text = std::move(text);
    return true;
}

void Menu::append(MenuItem item) {
    items_.push_back(std::move(item));
}

void Menu::appendItem(int command, std::string text) {
    append(MenuItem::item(command, std::move(text)));
}

void Menu::appendSeparator() {
    append(MenuItem::separator());
}

bool Menu::removeItem(int command) {
    for (auto it = items_.begin(); it != items_.end(); ++it) {
        if (isCommand(*it, command)) {
            // The loop returns right after erase, so the invalidated iterator is never advanced.
            items_.erase(it);
            return true;
        }
        // The recursion removes from the nested menu; a popup item has no command of its own and
        // is never removed this way.
        if (it->kind == MenuItemKind::popup && it->popup.removeItem(command)) {
            return true;
        }
    }
    return false;
}

std::size_t Menu::rightAlignedFrom() const {
    const auto first = std::find_if(items_.begin(), items_.end(),
                                    [](const MenuItem& item) { return item.rightAligned; });
    // find_if returns end() when no item is flagged, which makes the difference size(); e.g.
    // {File, Edit, right-aligned Help} gives 2.
    return static_cast<std::size_t>(first - items_.begin());
}

MenuItem MenuItem::item(int command, std::string text, MenuItemOptions options) {
    // Options are applied before the text, so a marker in the text can still turn rightAligned on.
    MenuItem item = withOptions(MenuItem{}, options);
    item.command = command;
    return withResourceText(std::move(item), std::move(text));
}

MenuItem MenuItem::separator() {
    MenuItem item;
    item.kind = MenuItemKind::separator;
    return item;
}

MenuItem MenuItem::popupOf(std::string text, std::initializer_list<MenuItem> items,
                           MenuItemOptions options) {
    MenuItem item = withOptions(MenuItem{}, options);
    item.kind = MenuItemKind::popup;
    // The nested menu copies the listed items.
    item.popup = Menu(items);
    return withResourceText(std::move(item), std::move(text));
}

} // namespace pathwise::window
