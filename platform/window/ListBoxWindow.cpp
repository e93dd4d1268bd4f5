#include "window/ListBoxWindow.h"

#include "window/Automation.h"

#include <memory>

namespace pathwise::window {

namespace {

// An item index from wparam: 16-bit and 32-bit -1 both mean "none" / "all".
int itemIndex(std::uint32_t wparam) {
    if (wparam == 0xFFFF || wparam == 0xFFFFFFFF)
        return -1;
    return static_cast<int>(wparam);
}

MessageResult result(int value) {
    return {value, {}};
}

} // namespace

ListBoxWindow::ListBoxWindow(Application& app, int id, ListBoxStyle style)
    : Responds(app, std::make_unique<ListBox>(id, style)) {}

const ResponseTable<ListBoxWindow>& ListBoxWindow::responseTable() {
    using W = ListBoxWindow;
    static const ResponseTable<W> table{
        onMessage(LB_ADDSTRING, &W::addString),
        onMessage(LB_INSERTSTRING, &W::insertString),
        onMessage(LB_DELETESTRING, &W::deleteString),
        onMessage(LB_RESETCONTENT, &W::resetContent),
        onMessage(LB_GETCOUNT, &W::getCount),
        onMessage(LB_GETTEXT, &W::getText),
        onMessage(LB_GETTEXTLEN, &W::getTextLength),
        onMessage(LB_GETCURSEL, &W::getCurrentSelection),
        onMessage(LB_SETCURSEL, &W::setCurrentSelection),
        onMessage(LB_FINDSTRING, &W::findString),
        onMessage(LB_FINDSTRINGEXACT, &W::findStringExact),
        onMessage(LB_SELECTSTRING, &W::selectString),
        onMessage(LB_GETSEL, &W::getSelected),
        onMessage(LB_SETSEL, &W::setSelected),
        onMessage(LB_SELITEMRANGE, &W::selectRange),
        onMessage(LB_GETSELCOUNT, &W::getSelectedCount),
        onMessage(LB_GETSELITEMS, &W::getSelectedItems),
        onMessage(LB_GETCARETINDEX, &W::getCaretIndex),
        onMessage(LB_GETITEMDATA, &W::getItemData),
        onMessage(LB_SETITEMDATA, &W::setItemData),
        onMessage(LB_GETTOPINDEX, &W::getTopIndex),
        onMessage(LB_SETTOPINDEX, &W::setTopIndex),
        onMessage(AM_SELECT, &W::userSelect),
        onMessage(AM_DBLCLICK, &W::userDoubleClick),
    };
    return table;
}

MessageResult ListBoxWindow::changed(int value) {
    invalidate();
    return result(value);
}

MessageResult ListBoxWindow::addString(const Message& m) {
    return changed(list().addString(m.text));
}

MessageResult ListBoxWindow::insertString(const Message& m) {
    return changed(list().insertString(itemIndex(m.wparam), m.text));
}

MessageResult ListBoxWindow::deleteString(const Message& m) {
    return changed(list().deleteString(itemIndex(m.wparam)));
}

MessageResult ListBoxWindow::resetContent(const Message&) {
    list().resetContent();
    topIndex_ = 0;
    return changed(LB_OKAY);
}

MessageResult ListBoxWindow::getCount(const Message&) {
    return result(list().count());
}

MessageResult ListBoxWindow::getText(const Message& m) {
    const auto text = list().itemText(itemIndex(m.wparam));
    if (!text)
        return result(LB_ERR);
    return {static_cast<std::int32_t>(text->size()), *text};
}

MessageResult ListBoxWindow::getTextLength(const Message& m) {
    return result(list().textLength(itemIndex(m.wparam)));
}

MessageResult ListBoxWindow::getCurrentSelection(const Message&) {
    return result(list().currentSelection());
}

MessageResult ListBoxWindow::setCurrentSelection(const Message& m) {
    return changed(list().setCurrentSelection(itemIndex(m.wparam)));
}

MessageResult ListBoxWindow::findString(const Message& m) {
    return result(list().findString(itemIndex(m.wparam), m.text));
}

MessageResult ListBoxWindow::findStringExact(const Message& m) {
    return result(list().findStringExact(itemIndex(m.wparam), m.text));
}

MessageResult ListBoxWindow::selectString(const Message& m) {
    return changed(list().selectString(itemIndex(m.wparam), m.text));
}

MessageResult ListBoxWindow::getSelected(const Message& m) {
    return result(list().isSelected(itemIndex(m.wparam)) ? 1 : 0);
}

MessageResult ListBoxWindow::setSelected(const Message& m) {
    return changed(
        list().setSelected(itemIndex(static_cast<std::uint32_t>(m.lparam)), m.wparam != 0));
}

MessageResult ListBoxWindow::selectRange(const Message& m) {
    return changed(list().selectRange(loWord(m.lparam), hiWord(m.lparam), m.wparam != 0));
}

MessageResult ListBoxWindow::getSelectedCount(const Message&) {
    return result(list().selectedCount());
}

MessageResult ListBoxWindow::getSelectedItems(const Message&) {
    if (!list().style().extendedSelection)
        return result(LB_ERR);
    const auto items = list().selectedItems();
    std::string text;
    for (const int index : items)
        text += (text.empty() ? "" : " ") + std::to_string(index);
    return {static_cast<std::int32_t>(items.size()), text};
}

MessageResult ListBoxWindow::getCaretIndex(const Message&) {
    return result(list().caretIndex());
}

MessageResult ListBoxWindow::getItemData(const Message& m) {
    return result(list().itemData(itemIndex(m.wparam)).value_or(LB_ERR));
}

MessageResult ListBoxWindow::setItemData(const Message& m) {
    return result(list().setItemData(itemIndex(m.wparam), m.lparam));
}

MessageResult ListBoxWindow::getTopIndex(const Message&) {
    return result(topIndex_);
}

MessageResult ListBoxWindow::setTopIndex(const Message& m) {
    const int index = itemIndex(m.wparam);
    if (index < 0 || index >= list().count())
        return result(LB_ERR);
    topIndex_ = index;
    return changed(LB_OKAY);
}

MessageResult ListBoxWindow::userSelect(const Message& m) {
    const int index = itemIndex(m.wparam);
    if (!list().enabled() || index < 0 || index >= list().count())
        return result(0);
    list().userClick(index, KeyModifiers{(m.lparam & AM_CLICK_CTRL) != 0, false, false});
    return changed(1);
}

MessageResult ListBoxWindow::userDoubleClick(const Message& m) {
    const int index = itemIndex(m.wparam);
    if (!list().enabled() || index < 0 || index >= list().count())
        return result(0);
    list().userDoubleClick(index);
    return changed(1);
}

} // namespace pathwise::window
