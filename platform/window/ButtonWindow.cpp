/*
 * Wraps a Button model in a control window that answers the button messages through a response
 * table. getCheck, setCheck and press work on the model, and the two that change it repaint.
 * buttonKindOf maps template control kinds to button kinds for the control factory.
 */
#include "window/ButtonWindow.h"

#include "window/Automation.h"

#include <memory>

namespace pathwise::window {

ButtonWindow::ButtonWindow(Application& app, int id, ButtonKind kind, std::string text)
    : Responds(app, std::make_unique<Button>(id, kind, std::move(text))) {}

const ResponseTable<ButtonWindow>& ButtonWindow::responseTable() {
    // Built once on first use; BM_CLICK and AM_PRESS share press, so a program's click and an
    // automated one behave alike.
    static const ResponseTable<ButtonWindow> table{
        onMessage(BM_GETCHECK, &ButtonWindow::getCheck),
        onMessage(BM_SETCHECK, &ButtonWindow::setCheck),
        onMessage(BM_CLICK, &ButtonWindow::press),
        onMessage(AM_PRESS, &ButtonWindow::press),
    };
    return table;
}

MessageResult ButtonWindow::getCheck(const Message&) {
    return {button().checked() ? BST_CHECKED : BST_UNCHECKED, {}};
}

MessageResult ButtonWindow::setCheck(const Message& m) {
    // Any wparam other than BST_UNCHECKED checks the button; the change does not notify.
    button().setChecked(m.wparam != BST_UNCHECKED);
    invalidate();
    return {};
}

MessageResult ButtonWindow::press(const Message&) {
    // A disabled button answers 0, so the sender learns that nothing happened; a press that goes
    // through answers 1.
    if (!button().enabled())
        return {0, {}};
    button().userClick();
    invalidate();
    return {1, {}};
}

ButtonKind buttonKindOf(ControlKind kind) {
    switch (kind) {
    case ControlKind::defaultPushButton:
        return ButtonKind::defaultPush;
    case ControlKind::checkBox:
        return ButtonKind::checkBox;
    case ControlKind::autoCheckBox:
        return ButtonKind::autoCheckBox;
    case ControlKind::radioButton:
        return ButtonKind::radio;
    case ControlKind::autoRadioButton:
        return ButtonKind::autoRadio;
    case ControlKind::groupBox:
        return ButtonKind::groupBox;
    default:
        // Push buttons and every kind that is not a button end here.
        return ButtonKind::push;
    }
}

} // namespace pathwise::window
