/*
 * Joins a control model to a desktop window. The model's notifications reach the parent as
 * WM_COMMAND, the text and enabled state can be read and set through messages, and the desktop
 * title follows the model's text.
 */
#include "window/ControlWindow.h"

#include "window/Application.h"

namespace pathwise::window {

ControlWindow::ControlWindow(Application& app, std::unique_ptr<Control> model)
    : Window(app), model_(std::move(model)) {
    // The lambda captures this; the model is owned by this window, so the sink never outlives it.
    model_->setNotifySink([this](int id, int code) { notifyParent(id, code); });
}

void ControlWindow::setText(std::string text) {
    model_->setText(std::move(text));
    textChanged();
}

void ControlWindow::setEnabled(bool enabled) {
    model_->setEnabled(enabled);
    if (exists())
        (void)app().desktop().enableWindow(hwnd(), enabled);
    invalidate(); // a disabled control is drawn grayed
}

void ControlWindow::textChanged() {
    // The title is set only when it differs, avoiding a needless desktop update.
    if (title() != model_->text())
        setTitle(model_->text());
}

void ControlWindow::notifyParent(int id, int code) {
    // Nothing is sent before the window exists or when it has no parent.
    if (exists() && parent() != 0)
        (void)app().send(parent(), WM_COMMAND, static_cast<std::uint32_t>(id),
                         makeLong(hwnd(), code));
}

MessageResult ControlWindow::defaultHandling(const Message& m) {
    // Both text answers report the model's text length, not the desktop title's.
    const auto length = static_cast<std::int32_t>(model_->text().size());
    switch (m.msg) {
    case WM_GETTEXT:
        return {length, model_->text()};
    case WM_GETTEXTLENGTH:
        return {length, {}};
    case WM_SETTEXT:
        // WM_SETTEXT goes through setText, so an edit gets the same EN_CHANGE as a program's
        // change.
        setText(m.text);
        return {1, {}};
    case WM_ENABLE:
        setEnabled(m.wparam != 0);
        return {};
    default:
        return Window::defaultHandling(m);
    }
}

const char* controlClassName(ControlKind kind) {
    switch (kind) {
    case ControlKind::staticText:
        return "Static";
    case ControlKind::edit:
        return "Edit";
    case ControlKind::listBox:
        return "ListBox";
    case ControlKind::scrollBar:
        return "ScrollBar";
    default:
        // Every button kind, and any kind not listed, gets the class "Button".
        return "Button";
    }
}

} // namespace pathwise::window
