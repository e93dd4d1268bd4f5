#pragma once

#include "window/KeyEvent.h"

#include <cstdint>
#include <optional>

namespace pathwise::window {

// The US keyboard layout: which character a keystroke produces, and which key
// types a character.
//
// Characters follow the classic rules: Ctrl with a letter gives the control
// character of that letter (Ctrl+A is 0x01, Ctrl+H 0x08, Ctrl+M 0x0D);
// Backspace gives 0x08 (0x7F with Ctrl), Tab 0x09 (nothing with Ctrl), Enter
// 0x0D (0x0A with Ctrl), Esc 0x1B, Space ' '; Shift gives the upper row of the
// digit and punctuation keys. Keys held with Alt produce no character, nor do
// Ctrl with a digit or punctuation key, arrows, paging and function keys.
[[nodiscard]] char producedCharacter(std::uint16_t virtualKey, KeyModifiers modifiers);

// The key and the Shift state that type a printable character; letters name
// their key without Shift whatever their case.
struct KeyStroke {
    std::uint16_t virtualKey = 0;
    bool shift = false;

    friend bool operator==(const KeyStroke&, const KeyStroke&) = default;
};

[[nodiscard]] std::optional<KeyStroke> keyForCharacter(char character);

} // namespace pathwise::window
