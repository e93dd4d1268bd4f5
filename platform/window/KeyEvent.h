#pragma once

#include <cstdint>

namespace pathwise::window {

struct KeyModifiers {
    bool control = false;
    bool shift = false;
    bool alt = false;

    friend bool operator==(const KeyModifiers&, const KeyModifiers&) = default;
};

// A key pressed: its virtual key, the modifier keys held with it, and the
// character the keystroke produces (0 when it produces none, as arrows and
// function keys do).
struct KeyEvent {
    std::uint16_t virtualKey = 0;
    KeyModifiers modifiers;
    char character = 0;

    friend bool operator==(const KeyEvent&, const KeyEvent&) = default;
};

} // namespace pathwise::window
