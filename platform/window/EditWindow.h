#pragma once

// An edit control as a window. Besides the messages of every control it
// answers EM_LIMITTEXT (wparam: the limit, 0 the default), EM_SETSEL (lparam:
// makeLong(start, end); start -1 takes the selection away), EM_GETSEL (result
// makeLong(start, end)) and EM_REPLACESEL (text). WM_SETTEXT from another
// program is the user replacing the text by typing: it notifies EN_CHANGE as
// any text change does. Characters typed (WM_CHAR) go in at the selection;
// Enter and Esc go on to the parent (the dialog's default and cancel buttons).

#include "window/ControlWindow.h"
#include "window/Edit.h"
#include "window/ResponseTable.h"

namespace pathwise::window {

class EditWindow : public Responds<EditWindow, ControlWindow> {
public:
    EditWindow(Application& app, int id, std::string text = {});

    Edit& edit() { return static_cast<Edit&>(model()); }

    static const ResponseTable<EditWindow>& responseTable();

private:
    MessageResult limitText(const Message& m);
    MessageResult setSelection(const Message& m);
    MessageResult getSelection(const Message& m);
    MessageResult replaceSelection(const Message& m);
    MessageResult character(const Message& m);
    MessageResult keyDown(const Message& m);
};

} // namespace pathwise::window
