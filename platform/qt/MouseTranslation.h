#pragma once

// Qt mouse events as the framework's mouse messages: the message of a button
// going down, up or double-clicked, and the MK_ flags of the buttons and keys
// held. The point travels as makeLong(x, y) in client coordinates.

#include "window/Message.h"

#include <Qt>
#include <cstdint>
#include <optional>

class QMouseEvent;

namespace pathwise::qt {

enum class MouseAction { press, release, doubleClick, move };

[[nodiscard]] std::uint32_t mouseKeyFlags(Qt::MouseButtons buttons,
                                          Qt::KeyboardModifiers modifiers);

// The message of an action with a button; nothing for buttons the framework
// has no messages for (the middle button's presses).
[[nodiscard]] std::optional<window::MessageId> mouseMessage(MouseAction action,
                                                            Qt::MouseButton button);

// The whole message for a window's client area, or nothing.
[[nodiscard]] std::optional<window::Message> mouseMessageFor(window::Hwnd hwnd, MouseAction action,
                                                             const QMouseEvent& event);

} // namespace pathwise::qt
