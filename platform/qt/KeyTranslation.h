#pragma once

// Qt key presses as the framework's key events: the virtual key, the
// modifiers held, and the character the keystroke types (Backspace 0x08,
// Tab 0x09, Enter 0x0D, Esc 0x1B; none for arrows, paging and function keys).

#include "window/KeyEvent.h"

#include <QString>
#include <Qt>
#include <cstdint>
#include <optional>

class QKeyEvent;

namespace pathwise::qt {

// The virtual key of a Qt key, or nothing for keys the framework has none for.
[[nodiscard]] std::optional<std::uint16_t> virtualKeyFor(int qtKey);

[[nodiscard]] window::KeyModifiers modifiersFor(Qt::KeyboardModifiers modifiers);

// The key event of a press, from its key, modifiers and typed text.
[[nodiscard]] std::optional<window::KeyEvent>
translateKey(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text);
[[nodiscard]] std::optional<window::KeyEvent> translateKey(const QKeyEvent& event);

} // namespace pathwise::qt
