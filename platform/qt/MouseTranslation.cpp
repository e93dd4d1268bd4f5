#include "qt/MouseTranslation.h"

#include <QMouseEvent>

namespace pathwise::qt {

using namespace pathwise::window;

std::uint32_t mouseKeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    std::uint32_t flags = 0;
    if (buttons.testFlag(Qt::LeftButton))
        flags |= MK_LBUTTON;
    if (buttons.testFlag(Qt::RightButton))
        flags |= MK_RBUTTON;
    if (buttons.testFlag(Qt::MiddleButton))
        flags |= MK_MBUTTON;
    if (modifiers.testFlag(Qt::ShiftModifier))
        flags |= MK_SHIFT;
    if (modifiers.testFlag(Qt::ControlModifier))
        flags |= MK_CONTROL;
    return flags;
}

std::optional<MessageId> mouseMessage(MouseAction action, Qt::MouseButton button) {
    if (action == MouseAction::move)
        return WM_MOUSEMOVE;
    const bool left = button == Qt::LeftButton;
    if (!left && button != Qt::RightButton)
        return std::nullopt;
    switch (action) {
    case MouseAction::press:
        return left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN;
    case MouseAction::release:
        return left ? WM_LBUTTONUP : WM_RBUTTONUP;
    case MouseAction::doubleClick:
        return left ? WM_LBUTTONDBLCLK : WM_RBUTTONDBLCLK;
    case MouseAction::move:
        break;
    }
    return std::nullopt;
}

std::optional<Message> mouseMessageFor(Hwnd hwnd, MouseAction action, const QMouseEvent& event) {
    const auto msg = mouseMessage(action, event.button());
    if (!msg)
        return std::nullopt;
    const QPoint at = event.position().toPoint();
    return Message{hwnd,
                   *msg,
                   mouseKeyFlags(event.buttons(), event.modifiers()),
                   makeLong(at.x(), at.y()),
                   {}};
}

} // namespace pathwise::qt
