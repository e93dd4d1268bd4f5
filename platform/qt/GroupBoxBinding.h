#pragma once

// A group box control: a Qt group box frame with the control's text as its
// title. It never notifies.

#include "qt/ControlBinding.h"

class QGroupBox;

namespace pathwise::qt {

class GroupBoxBinding final : public ControlBinding {
public:
    GroupBoxBinding(window::ControlWindow& window, QGroupBox& box);

protected:
    void showModel() override;

private:
    QGroupBox& box_;
};

} // namespace pathwise::qt
