#pragma once

// An edit control drawn by a line edit. What the user types replaces the
// control's text as WM_SETTEXT does (the user's edit): the control notifies
// EN_CHANGE. The line edit holds the control's length limit.

#include "qt/ControlBinding.h"

class QLineEdit;

namespace pathwise::window {
class EditWindow;
}

namespace pathwise::qt {

class EditBinding final : public ControlBinding {
public:
    EditBinding(window::EditWindow& window, QLineEdit& line);

protected:
    void showModel() override;

private:
    window::EditWindow& control_;
    QLineEdit& line_;
};

} // namespace pathwise::qt
