#pragma once

// A control as a window: a child desktop window (parent, control id, class
// "Static", "Edit", "Button", "ListBox" or "ScrollBar") backed by a control
// model. Its own program and other programs use it through messages; what the
// model notifies reaches the parent as WM_COMMAND with wparam the control id
// and lparam makeLong(control handle, code).
//
// Every control answers WM_GETTEXT, WM_GETTEXTLENGTH, WM_SETTEXT (the model's
// text; the desktop title follows it, so automation finds a control by its
// text) and WM_ENABLE (wparam: enabled). The kinds add their own messages.
//
// A control's rectangle is in its parent's client coordinates.

#include "window/Control.h"
#include "window/Window.h"

#include <memory>

namespace pathwise::window {

class ControlWindow : public Window {
public:
    ControlWindow(Application& app, std::unique_ptr<Control> model);

    Control& model() { return *model_; }
    const Control& model() const { return *model_; }

    // The program sets the text (an edit notifies EN_CHANGE).
    void setText(std::string text);
    // Enables or disables the control for the user, in the model and on the desktop.
    void setEnabled(bool enabled);

protected:
    MessageResult defaultHandling(const Message& m) override;
    // The model's text changed without setText: the desktop title follows.
    void textChanged();
    // Tells the parent what happened: WM_COMMAND (id, makeLong(hwnd, code)).
    void notifyParent(int id, int code);

private:
    std::unique_ptr<Control> model_;
};

// The window class name of a control kind.
const char* controlClassName(ControlKind kind);

} // namespace pathwise::window
