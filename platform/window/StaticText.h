#pragma once

#include "window/Control.h"

namespace pathwise::window {

// A label. It never notifies.
class StaticText final : public Control {
public:
    using Control::Control;

    [[nodiscard]] ControlKind kind() const override { return ControlKind::staticText; }
};

} // namespace pathwise::window
