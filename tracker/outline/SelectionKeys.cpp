// The plain selection keys: Down, Up, PageUp and PageDown. Hidden topics are
// stepped over; a page counts topic numbers, hidden ones included.

#include "outline/TOutlineWindow.h"

#include <algorithm>

namespace pathwise::tracker {

int TOutlineWindow::PageRows() const {
    return ClientRect.height() / std::max<int>(1, project_.Display.LineSpace) - 1;
}

// Moves a hidden selection on to the next shown topic; when only hidden
// topics follow, the selection goes back to `old`.
void TOutlineWindow::StepOnFromHidden(TopicNumber old) {
    TopicTable& table = project_.Table;
    const TopicNumber last = static_cast<TopicNumber>(table.TopicCount - 1);
    while (!table.IsShown(table.Selection) && table.Selection < last)
        ++table.Selection;
    if (table.Selection == last && !table.IsShown(last))
        table.Selection = old;
}

// Command 101.
void TOutlineWindow::CmDown() {
    TopicTable& table = project_.Table;
    if (table.Selection >= table.TopicCount - 1)
        return;
    const TopicNumber old = table.Selection;
    ++table.Selection;
    StepOnFromHidden(old);
    SelectionChanged();
}

// Command 102.
void TOutlineWindow::CmUp() {
    TopicTable& table = project_.Table;
    if (table.Selection <= 0)
        return;
    table.Selection = table.BackToShown(static_cast<TopicNumber>(table.Selection - 1));
    SelectionChanged();
}

// Command 103.
void TOutlineWindow::CmPageUp() {
    TopicTable& table = project_.Table;
    if (table.TopicCount <= 0)
        return; // nothing loaded
    const int page = PageRows();
    const int target = CurrentRow > page ? std::max(0, table.Selection - page) : 0;
    table.Selection = table.BackToShown(static_cast<TopicNumber>(target));
    SelectionChanged();
}

// Command 104.
void TOutlineWindow::CmPageDown() {
    TopicTable& table = project_.Table;
    if (table.TopicCount <= 0)
        return; // nothing loaded
    const int page = PageRows();
    const int last = table.TopicCount - 1;
    const TopicNumber old = table.Selection;
    const int target =
        table.TopicCount - CurrentRow > page ? std::min(last, table.Selection + page) : last;
    table.Selection = static_cast<TopicNumber>(target);
    StepOnFromHidden(old);
    SelectionChanged();
}

} // namespace pathwise::tracker
