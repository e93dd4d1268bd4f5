#pragma once

// A button control (push, default push, check box, radio button) drawn by a
// Qt button. A click is AM_PRESS to the control: it notifies BN_CLICKED, and
// the mark shown is the model's afterwards.

#include "qt/ControlBinding.h"

class QAbstractButton;

namespace pathwise::window {
class ButtonWindow;
}

namespace pathwise::qt {

class ButtonBinding final : public ControlBinding {
public:
    ButtonBinding(window::ButtonWindow& window, QAbstractButton& button);

    // The Qt button for the control's kind, inside `parent`.
    [[nodiscard]] static QAbstractButton* makeButton(window::ButtonWindow& window, QWidget& parent);

protected:
    void showModel() override;

private:
    window::ButtonWindow& control_;
    QAbstractButton& button_;
};

} // namespace pathwise::qt
