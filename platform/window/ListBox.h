#pragma once

#include "window/Control.h"
#include "window/KeyEvent.h"
#include "window/Messages.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pathwise::window {

struct ListBoxStyle {
    bool sorted = false;            // added texts go to their place, ignoring case
    bool notify = false;            // user selections notify the dialog
    bool extendedSelection = false; // many items may be selected

    [[nodiscard]] static ListBoxStyle fromStyle(Style style);

    friend bool operator==(const ListBoxStyle&, const ListBoxStyle&) = default;
};

// A list of texts, each with a 32-bit data value, and a selection.
//
// Indexes count from 0. Operations that answer an index answer LB_ERR (-1)
// when there is none or the index given was out of range, as the list box
// messages do. Only the user's actions notify, and only with the notify style:
// LBN_SELCHANGE when the user selects, LBN_DBLCLK on a double click. What the
// program selects never notifies.
//
// Sorting compares texts byte by byte without regard to the case of ASCII
// letters; a text equal to ones already there goes after them.
class ListBox final : public Control {
public:
    explicit ListBox(int id, ListBoxStyle style = {});

    [[nodiscard]] ControlKind kind() const override { return ControlKind::listBox; }
    [[nodiscard]] ListBoxStyle style() const { return style_; }

    // Adds at the sorted place, or at the end of an unsorted list; answers the index.
    int addString(std::string text);
    // Inserts at an index (-1: at the end), also in a sorted list.
    int insertString(int index, std::string text);
    // Answers the number of items left.
    int deleteString(int index);
    void resetContent();

    [[nodiscard]] int count() const { return static_cast<int>(items_.size()); }
    [[nodiscard]] std::optional<std::string> itemText(int index) const;
    [[nodiscard]] int textLength(int index) const;
    [[nodiscard]] std::optional<std::int32_t> itemData(int index) const;
    int setItemData(int index, std::int32_t data);

    // The first item after start (-1: from the first item) whose text begins
    // with the prefix, ignoring case; the search wraps around to the start.
    [[nodiscard]] int findString(int start, std::string_view prefix) const;
    // As findString, for the whole text.
    [[nodiscard]] int findStringExact(int start, std::string_view text) const;
    // findString, then selects what it found; a failed search leaves the
    // selection as it was.
    int selectString(int start, std::string_view prefix);

    // The selected item; in an extended list, the item that has the caret.
    [[nodiscard]] int currentSelection() const;
    // Selects only that item (-1: none). An index out of range clears the
    // selection and answers LB_ERR.
    int setCurrentSelection(int index);
    [[nodiscard]] bool isSelected(int index) const;

    // Many selections (extended lists only; LB_ERR on other lists). An index
    // of -1 means every item.
    int setSelected(int index, bool selected);
    int selectRange(int first, int last, bool selected);
    [[nodiscard]] int selectedCount() const;
    [[nodiscard]] std::vector<int> selectedItems() const;
    [[nodiscard]] int caretIndex() const;

    // How many rows one page key moves.
    void setPageRows(int rows) { pageRows_ = rows < 1 ? 1 : rows; }

    // A click selects the item; in an extended list Ctrl toggles it and Shift
    // selects from the anchor to it. Every click on an item notifies.
    void userClick(int index, KeyModifiers modifiers = {});
    // The first click's selection, then LBN_DBLCLK.
    void userDoubleClick(int index);
    // Up, Down, PgUp, PgDn, Home, End move the selection; it notifies when it
    // moved.
    void userKey(std::uint16_t virtualKey);

private:
    struct Item {
        std::string text;
        std::int32_t data = 0;
        bool selected = false;
    };

    [[nodiscard]] bool valid(int index) const { return index >= 0 && index < count(); }
    [[nodiscard]] int sortedPlace(std::string_view text) const;
    template <typename Match> [[nodiscard]] int findFrom(int start, Match matches) const;
    void selectOnly(int index);
    void selectSpan(int first, int last, bool selected);
    void userSelected();
    [[nodiscard]] int keyTarget(std::uint16_t virtualKey) const;

    ListBoxStyle style_;
    std::vector<Item> items_;
    int caret_ = 0;
    int anchor_ = 0;
    int pageRows_ = 1;
};

} // namespace pathwise::window
