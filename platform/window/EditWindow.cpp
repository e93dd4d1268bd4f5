/*
 * Maps edit messages onto the Edit model held by the control window. Each handler unpacks the
 * message's wparam, lparam or text, calls the model, and after the text-changing calls also calls
 * textChanged().
 */
#include "window/EditWindow.h"

#include "window/Application.h"

#include <memory>

namespace pathwise::window {

EditWindow::EditWindow(Application& app, int id, std::string text)
    : Responds(app, std::make_unique<Edit>(id, std::move(text))) {}

const ResponseTable<EditWindow>& EditWindow::responseTable() {
    // Built once, on the first call, and shared by every edit window.
    static const ResponseTable<EditWindow> table{
        onMessage(EM_LIMITTEXT, &EditWindow::limitText),
        onMessage(EM_SETSEL, &EditWindow::setSelection),
        onMessage(EM_GETSEL, &EditWindow::getSelection),
        onMessage(EM_REPLACESEL, &EditWindow::replaceSelection),
        onMessage(WM_CHAR, &EditWindow::character),
        onMessage(WM_KEYDOWN, &EditWindow::keyDown),
    };
    return table;
}

MessageResult EditWindow::limitText(const Message& m) {
    edit().limitText(m.wparam);
    return {};
}

MessageResult EditWindow::setSelection(const Message& m) {
    // The low word is the start and the high word the end; the answer is always 1.
    edit().setSelection(loWord(m.lparam), hiWord(m.lparam));
    return {1, {}};
}

MessageResult EditWindow::getSelection(const Message&) {
    const auto selection = edit().selection();
    return {makeLong(static_cast<int>(selection.start), static_cast<int>(selection.end)), {}};
}

MessageResult EditWindow::replaceSelection(const Message& m) {
    edit().replaceSelection(m.text);
    textChanged();
    return {};
}

MessageResult EditWindow::character(const Message& m) {
    const auto c = static_cast<char>(m.wparam);
    // Backspace is handled here directly; any other character goes through userType, which drops
    // control characters.
    if (c == '\b')
        edit().userBackspace();
    else
        edit().userType(std::string_view(&c, 1)); // the model refuses what does not print
    textChanged();
    return {};
}

MessageResult EditWindow::keyDown(const Message& m) {
    // Only Enter and Esc, and only when the window has a parent, are passed up with the same
    // wparam and lparam; other keys are ignored here.
    if ((m.wparam == VK_RETURN || m.wparam == VK_ESCAPE) && parent() != 0)
        (void)app().send(parent(), WM_KEYDOWN, m.wparam, m.lparam);
    return {};
}

} // namespace pathwise::window
