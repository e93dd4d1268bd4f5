#pragma once

#include "window/KeyEvent.h"

#include <optional>
#include <string_view>

namespace pathwise::window {

// Reads a key as scripts and tests write it: modifiers "Ctrl+", "Shift+" and
// "Alt+" in front of a key name, letters without regard to case.
//
// Key names: "Backspace", "Tab", "Enter" (or "Return"), "Esc" (or "Escape"),
// "Space", "PgUp" (or "PageUp"), "PgDn" (or "PageDown"), "Home", "End",
// "Left", "Right", "Up", "Down", "Insert" (or "Ins"), "Delete" (or "Del"),
// "F1" to "F12"; or a single printable character: a letter names its key
// ("a" and "A" are both the A key without Shift; write "Shift+A" for a
// capital), a digit or punctuation character names the key that types it on
// a US keyboard, with the Shift it needs ("?" is Shift and the "/" key).
//
// The event carries the character the keystroke produces (see
// KeyboardLayout.h): "Backspace" gives 0x08, "Ctrl+A" 0x01, "Down" none.
// Nothing is returned for an unknown name.
[[nodiscard]] std::optional<KeyEvent> parseKeyName(std::string_view text);

} // namespace pathwise::window
