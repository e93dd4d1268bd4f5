#include "window/ListBox.h"

#include "window/AsciiCase.h"

#include <algorithm>
#include <utility>

namespace pathwise::window {

ListBoxStyle ListBoxStyle::fromStyle(Style style) {
    return {(style & LBS_SORT) != 0, (style & LBS_NOTIFY) != 0,
            (style & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL)) != 0};
}

ListBox::ListBox(int id, ListBoxStyle style) : Control(id), style_(style) {}

int ListBox::addString(std::string text) {
    const int place = style_.sorted ? sortedPlace(text) : count();
    return insertString(place, std::move(text));
}

int ListBox::insertString(int index, std::string text) {
    if (index == -1) {
        index = count();
    }
    if (index < 0 || index > count()) {
        return LB_ERR;
    }
    items_.insert(items_.begin() + index, Item{std::move(text)});
    if (count() > 1) {
        caret_ += index <= caret_ ? 1 : 0;
        anchor_ += index <= anchor_ ? 1 : 0;
    }
    return index;
}

int ListBox::deleteString(int index) {
    if (!valid(index)) {
        return LB_ERR;
    }
    items_.erase(items_.begin() + index);
    caret_ -= index < caret_ ? 1 : 0;
    anchor_ -= index < anchor_ ? 1 : 0;
    return count();
}

void ListBox::resetContent() {
    items_.clear();
    caret_ = 0;
    anchor_ = 0;
}

std::optional<std::string> ListBox::itemText(int index) const {
    if (!valid(index)) {
        return std::nullopt;
    }
    return items_[index].text;
}

int ListBox::textLength(int index) const {
    return valid(index) ? static_cast<int>(items_[index].text.size()) : LB_ERR;
}

std::optional<std::int32_t> ListBox::itemData(int index) const {
    if (!valid(index)) {
        return std::nullopt;
    }
    return items_[index].data;
}

int ListBox::setItemData(int index, std::int32_t data) {
    if (!valid(index)) {
        return LB_ERR;
    }
    items_[index].data = data;
    return LB_OKAY;
}

template <typename Match> int ListBox::findFrom(int start, Match matches) const {
    const int n = count();
    const int first = valid(start) ? start + 1 : 0;
    for (int k = 0; k < n; ++k) {
        const int index = (first + k) % n;
        if (matches(items_[index].text)) {
            return index;
        }
    }
    return LB_ERR;
}

int ListBox::findString(int start, std::string_view prefix) const {
    return findFrom(
        start, [prefix](std::string_view text) { return startsWithIgnoringCase(text, prefix); });
}

int ListBox::findStringExact(int start, std::string_view wanted) const {
    return findFrom(start,
                    [wanted](std::string_view text) { return equalsIgnoringCase(text, wanted); });
}

int ListBox::selectString(int start, std::string_view prefix) {
    const int found = findString(start, prefix);
    if (found != LB_ERR) {
        selectOnly(found);
    }
    return found;
}

int ListBox::currentSelection() const {
    if (style_.extendedSelection) {
        return caretIndex();
    }
    const auto selected =
        std::find_if(items_.begin(), items_.end(), [](const Item& item) { return item.selected; });
    return selected == items_.end() ? LB_ERR : static_cast<int>(selected - items_.begin());
}

int ListBox::setCurrentSelection(int index) {
    if (!valid(index)) {
        selectSpan(0, count() - 1, false);
        return LB_ERR;
    }
    selectOnly(index);
    return index;
}

bool ListBox::isSelected(int index) const {
    return valid(index) && items_[index].selected;
}

int ListBox::setSelected(int index, bool selected) {
    if (!style_.extendedSelection || (index != -1 && !valid(index))) {
        return LB_ERR;
    }
    if (index == -1) {
        selectSpan(0, count() - 1, selected);
    } else {
        items_[index].selected = selected;
    }
    return LB_OKAY;
}

int ListBox::selectRange(int first, int last, bool selected) {
    if (!style_.extendedSelection || !valid(first) || last < first) {
        return LB_ERR;
    }
    selectSpan(first, std::min(last, count() - 1), selected);
    return LB_OKAY;
}

int ListBox::selectedCount() const {
    if (!style_.extendedSelection) {
        return LB_ERR;
    }
    return static_cast<int>(std::count_if(items_.begin(), items_.end(),
                                          [](const Item& item) { return item.selected; }));
}

std::vector<int> ListBox::selectedItems() const {
    std::vector<int> selected;
    for (int index = 0; style_.extendedSelection && index < count(); ++index) {
        if (items_[index].selected) {
            selected.push_back(index);
        }
    }
    return selected;
}

int ListBox::caretIndex() const {
    return items_.empty() ? LB_ERR : std::min(caret_, count() - 1);
}

void ListBox::userClick(int index, KeyModifiers modifiers) {
    if (!enabled() || !valid(index)) {
        return;
    }
    if (style_.extendedSelection && modifiers.control) {
        items_[index].selected = !items_[index].selected;
        caret_ = anchor_ = index;
    } else if (style_.extendedSelection && modifiers.shift) {
        const int anchor = std::min(anchor_, count() - 1);
        selectSpan(0, count() - 1, false);
        selectSpan(std::min(anchor, index), std::max(anchor, index), true);
        caret_ = index;
    } else {
        selectOnly(index);
    }
    userSelected();
}

void ListBox::userDoubleClick(int index) {
    if (!enabled() || !valid(index)) {
        return;
    }
    userClick(index);
    if (style_.notify) {
        notify(LBN_DBLCLK);
    }
}

void ListBox::userKey(std::uint16_t virtualKey) {
    if (!enabled() || items_.empty()) {
        return;
    }
    const int target = keyTarget(virtualKey);
    if (target == LB_ERR || (target == currentSelection() && isSelected(target))) {
        return;
    }
    selectOnly(target);
    userSelected();
}

int ListBox::sortedPlace(std::string_view text) const {
    const auto place = std::upper_bound(items_.begin(), items_.end(), text,
                                        [](std::string_view wanted, const Item& item) {
                                            return compareIgnoringCase(wanted, item.text) < 0;
                                        });
    return static_cast<int>(place - items_.begin());
}

void ListBox::selectOnly(int index) {
    selectSpan(0, count() - 1, false);
    items_[index].selected = true;
    caret_ = anchor_ = index;
}

void ListBox::selectSpan(int first, int last, bool selected) {
    for (int index = first; index <= last; ++index) {
        items_[index].selected = selected;
    }
}

void ListBox::userSelected() {
    if (style_.notify) {
        notify(LBN_SELCHANGE);
    }
}

int ListBox::keyTarget(std::uint16_t virtualKey) const {
    const int from = currentSelection();
    const int last = count() - 1;
    const auto held = [last](int index) { return std::clamp(index, 0, last); };
    switch (virtualKey) {
    case VK_UP:
        return held(from - 1);
    case VK_DOWN:
        return held(from + 1);
    case VK_PRIOR:
        return held(from - pageRows_);
    case VK_NEXT:
        return held(from + pageRows_);
    case VK_HOME:
        return 0;
    case VK_END:
        return last;
    default:
        return LB_ERR;
    }
}

} // namespace pathwise::window
