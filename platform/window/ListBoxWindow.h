#pragma once

// A list box as a window. Besides the messages of every control it answers
// the list box messages: LB_ADDSTRING and LB_INSERTSTRING (text),
// LB_DELETESTRING, LB_RESETCONTENT, LB_GETCOUNT, LB_GETTEXT (the text in the
// answer, its length the result), LB_GETTEXTLEN, LB_GETCURSEL, LB_SETCURSEL,
// LB_FINDSTRING, LB_FINDSTRINGEXACT and LB_SELECTSTRING (wparam: the item to
// start after, text: the prefix), LB_GETSEL, LB_SETSEL (wparam: select,
// lparam: the item), LB_SELITEMRANGE (lparam: makeLong(first, last)),
// LB_GETSELCOUNT, LB_GETSELITEMS (the indexes in the answer, separated by
// spaces; their count the result), LB_GETCARETINDEX, LB_GETITEMDATA,
// LB_SETITEMDATA, LB_GETTOPINDEX and LB_SETTOPINDEX. None of the program's
// changes notify.
//
// The user's actions: AM_SELECT (wparam the item; lparam AM_CLICK_CTRL for a
// Ctrl-click in an extended list) and AM_DBLCLICK, which notify
// LBN_SELCHANGE and LBN_DBLCLK when the list has the notify style.
//
// An item index of -1 travels as 0xFFFF or 0xFFFFFFFF in wparam.

#include "window/ControlWindow.h"
#include "window/ListBox.h"
#include "window/ResponseTable.h"

namespace pathwise::window {

class ListBoxWindow : public Responds<ListBoxWindow, ControlWindow> {
public:
    ListBoxWindow(Application& app, int id, ListBoxStyle style);

    ListBox& list() { return static_cast<ListBox&>(model()); }

    static const ResponseTable<ListBoxWindow>& responseTable();

private:
    MessageResult addString(const Message& m);
    MessageResult insertString(const Message& m);
    MessageResult deleteString(const Message& m);
    MessageResult resetContent(const Message& m);
    MessageResult getCount(const Message& m);
    MessageResult getText(const Message& m);
    MessageResult getTextLength(const Message& m);
    MessageResult getCurrentSelection(const Message& m);
    MessageResult setCurrentSelection(const Message& m);
    MessageResult findString(const Message& m);
    MessageResult findStringExact(const Message& m);
    MessageResult selectString(const Message& m);
    MessageResult getSelected(const Message& m);
    MessageResult setSelected(const Message& m);
    MessageResult selectRange(const Message& m);
    MessageResult getSelectedCount(const Message& m);
    MessageResult getSelectedItems(const Message& m);
    MessageResult getCaretIndex(const Message& m);
    MessageResult getItemData(const Message& m);
    MessageResult setItemData(const Message& m);
    MessageResult getTopIndex(const Message& m);
    MessageResult setTopIndex(const Message& m);
    MessageResult userSelect(const Message& m);
    MessageResult userDoubleClick(const Message& m);

    MessageResult changed(int result);

    int topIndex_ = 0;
};

} // namespace pathwise::window
