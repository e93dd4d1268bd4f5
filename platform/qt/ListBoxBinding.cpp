#include "qt/ListBoxBinding.h"

#include "qt/QtText.h"
#include "window/Automation.h"
#include "window/ListBoxWindow.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <algorithm>

namespace pathwise::qt {

using namespace pathwise::window;

ListBoxBinding::ListBoxBinding(ListBoxWindow& window, QListWidget& list)
    : ControlBinding(window, list), control_(window), list_(list) {
    list.setSelectionMode(window.list().style().extendedSelection
                              ? QAbstractItemView::ExtendedSelection
                              : QAbstractItemView::SingleSelection);
    list.setSortingEnabled(false); // the model sorts
    list.setUniformItemSizes(true);
    list.setFocusPolicy(Qt::StrongFocus);
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.viewport()->installEventFilter(this);
    list.installEventFilter(this);
}

void ListBoxBinding::showModel() {
    showItems();
    showSelection();
    showTopIndex();
}

void ListBoxBinding::showItems() {
    ListBox& model = control_.list();
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(model.count()));
    for (int i = 0; i < model.count(); ++i)
        items.push_back(model.itemText(i).value_or(std::string{}));
    if (items == shownItems_)
        return;
    list_.clear();
    for (const std::string& text : items)
        list_.addItem(toQString(text));
    shownItems_ = std::move(items);
    shownSelection_.clear();
    shownCurrent_ = -1;
    shownTop_ = -1;
}

void ListBoxBinding::showSelection() {
    ListBox& model = control_.list();
    std::vector<bool> selection;
    selection.reserve(static_cast<std::size_t>(model.count()));
    for (int i = 0; i < model.count(); ++i)
        selection.push_back(model.isSelected(i));
    const int current =
        model.style().extendedSelection ? model.caretIndex() : model.currentSelection();
    if (selection == shownSelection_ && current == shownCurrent_)
        return;
    QItemSelectionModel& chosen = *list_.selectionModel();
    chosen.clearSelection();
    for (int i = 0; i < static_cast<int>(selection.size()); ++i)
        if (selection[static_cast<std::size_t>(i)])
            list_.item(i)->setSelected(true);
    if (QListWidgetItem* item = current >= 0 ? list_.item(current) : nullptr) {
        chosen.setCurrentIndex(list_.indexFromItem(item), QItemSelectionModel::NoUpdate);
        if (current != shownCurrent_)
            list_.scrollToItem(item);
    }
    shownSelection_ = std::move(selection);
    shownCurrent_ = current;
}

void ListBoxBinding::showTopIndex() {
    const int top = control_.handle(LB_GETTOPINDEX).value;
    if (top == shownTop_)
        return;
    shownTop_ = top;
    if (QListWidgetItem* item = list_.item(top); item != nullptr && top > 0)
        list_.scrollToItem(item, QAbstractItemView::PositionAtTop);
}

bool ListBoxBinding::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        return window() != nullptr && watched == list_.viewport() && onMouse(*event);
    case QEvent::KeyPress:
        return window() != nullptr && watched == &list_ && onKey(*event);
    default:
        return false;
    }
}

bool ListBoxBinding::onMouse(QEvent& event) {
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        return static_cast<QMouseEvent&>(event).buttons() != Qt::NoButton ||
               event.type() == QEvent::MouseButtonRelease; // no dragged selections
    default:
        return false;
    }
    auto& mouse = static_cast<QMouseEvent&>(event);
    if (mouse.button() != Qt::LeftButton)
        return true;
    list_.setFocus(Qt::MouseFocusReason);
    const int row = list_.indexAt(mouse.position().toPoint()).row();
    if (row < 0)
        return true;
    if (event.type() == QEvent::MouseButtonDblClick) {
        (void)sendUserAction(AM_DBLCLICK, static_cast<std::uint32_t>(row));
    } else {
        const bool ctrl = mouse.modifiers().testFlag(Qt::ControlModifier);
        (void)sendUserAction(AM_SELECT, static_cast<std::uint32_t>(row),
                             ctrl ? static_cast<std::int32_t>(AM_CLICK_CTRL) : 0);
    }
    return true;
}

bool ListBoxBinding::onKey(QEvent& event) {
    const int key = static_cast<QKeyEvent&>(event).key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Return ||
        key == Qt::Key_Enter || key == Qt::Key_Escape)
        return false; // the dialog's keys
    const int target = keyTarget(key);
    if (target >= 0 && target != shownCurrent_)
        (void)sendUserAction(AM_SELECT, static_cast<std::uint32_t>(target));
    return true;
}

int ListBoxBinding::keyTarget(int qtKey) const {
    const int count = list_.count();
    if (count == 0)
        return -1;
    const int from = std::max(shownCurrent_, 0);
    int target = -1;
    switch (qtKey) {
    case Qt::Key_Up:
        target = shownCurrent_ < 0 ? 0 : from - 1;
        break;
    case Qt::Key_Down:
        target = shownCurrent_ < 0 ? 0 : from + 1;
        break;
    case Qt::Key_PageUp:
        target = from - rowsPerPage();
        break;
    case Qt::Key_PageDown:
        target = from + rowsPerPage();
        break;
    case Qt::Key_Home:
        target = 0;
        break;
    case Qt::Key_End:
        target = count - 1;
        break;
    default:
        return -1;
    }
    return std::clamp(target, 0, count - 1);
}

int ListBoxBinding::rowsPerPage() const {
    const int row = list_.sizeHintForRow(0);
    return row > 0 ? std::max(1, list_.viewport()->height() / row - 1) : 1;
}

} // namespace pathwise::qt
