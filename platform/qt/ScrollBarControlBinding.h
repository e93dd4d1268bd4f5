#pragma once

// A scroll bar control drawn by a Qt scroll bar. What the user does to the
// bar is AM_SCROLL to the control with the SB_ code and the thumb position;
// the dialog procedure hears WM_HSCROLL or WM_VSCROLL and sets the position.
// The bar does not move on its own: after each step it shows the control's
// position again; only while the user drags the thumb does it follow the
// mouse, and on release the thumb goes where the control's position is.

#include "qt/ControlBinding.h"

class QScrollBar;

namespace pathwise::window {
class ScrollBarWindow;
}

namespace pathwise::qt {

class ScrollBarControlBinding final : public ControlBinding {
public:
    ScrollBarControlBinding(window::ScrollBarWindow& window, QScrollBar& bar);

protected:
    void showModel() override;

private:
    void onAction(int action);
    void onReleased();

    window::ScrollBarWindow& control_;
    QScrollBar& bar_;
};

} // namespace pathwise::qt
