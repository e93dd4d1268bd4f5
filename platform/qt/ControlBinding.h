#pragma once

// A control window of the framework drawn by a Qt widget inside its parent's
// client area. The control's model is the truth: refresh() shows its
// rectangle, visibility, enabled state and what its kind holds (text, mark,
// items, range) with the widget's signals blocked, so that showing the model
// never reports back. What the user does to the widget goes to the control as
// the message automation would send (AM_PRESS, WM_SETTEXT, AM_SELECT...), so
// the control's notification rules hold; then the controls are shown anew.
//
// The binding belongs to its widget (a Qt child of it); when the control goes,
// the widget is deleted later, since the user's action that ended the control
// may still run in one of the widget's handlers.

#include "window/Message.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

namespace pathwise::window {
class ControlWindow;
}

namespace pathwise::qt {

class ControlBinding : public QObject {
public:
    using UserActionDone = std::function<void()>;

    ControlBinding(window::ControlWindow& window, QWidget& widget);
    ControlBinding(const ControlBinding&) = delete;
    ControlBinding& operator=(const ControlBinding&) = delete;
    ~ControlBinding() override = default;

    // Null once the control has gone.
    [[nodiscard]] window::ControlWindow* window() const { return window_; }
    [[nodiscard]] QWidget& widget() const { return widget_; }

    // Called after each user action has reached the control.
    void setUserActionDone(UserActionDone done) { done_ = std::move(done); }

    // Shows the control's state on the widget.
    void refresh();
    // The control has gone: the widget hides and is deleted later.
    void release();

protected:
    // Shows what the control's kind holds; signals are blocked meanwhile.
    virtual void showModel() = 0;
    // The user's action as a message to the control. False when the control
    // is gone afterwards (the binding must then not touch its widget).
    bool sendUserAction(window::MessageId msg, std::uint32_t wparam = 0, std::int32_t lparam = 0,
                        std::string text = {});

private:
    void showGeometry();

    window::ControlWindow* window_;
    QWidget& widget_;
    UserActionDone done_;
};

} // namespace pathwise::qt
