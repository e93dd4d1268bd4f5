#include "qt/ButtonBinding.h"

#include "qt/ModelMarkedButton.h"
#include "qt/QtText.h"
#include "window/Automation.h"
#include "window/ButtonWindow.h"

#include <QPushButton>

namespace pathwise::qt {

using namespace pathwise::window;

QAbstractButton* ButtonBinding::makeButton(ButtonWindow& window, QWidget& parent) {
    switch (window.button().buttonKind()) {
    case ButtonKind::checkBox:
    case ButtonKind::autoCheckBox:
        return new ModelCheckBox(&parent);
    case ButtonKind::radio:
    case ButtonKind::autoRadio:
        return new ModelRadioButton(&parent);
    default: {
        auto* push = new QPushButton(&parent);
        push->setAutoDefault(false);
        push->setDefault(window.button().buttonKind() == ButtonKind::defaultPush);
        return push;
    }
    }
}

ButtonBinding::ButtonBinding(ButtonWindow& window, QAbstractButton& button)
    : ControlBinding(window, button), control_(window), button_(button) {
    button.setCheckable(window.button().hasMark());
    button.setFocusPolicy((window.style() & WS_TABSTOP) != 0 ? Qt::StrongFocus : Qt::ClickFocus);
    QObject::connect(&button, &QAbstractButton::clicked, this,
                     [this] { (void)sendUserAction(AM_PRESS); });
}

void ButtonBinding::showModel() {
    const QString text = toQString(control_.button().text());
    if (button_.text() != text)
        button_.setText(text);
    if (button_.isCheckable() && button_.isChecked() != control_.button().checked())
        button_.setChecked(control_.button().checked());
}

} // namespace pathwise::qt
