#pragma once

// A window message as the framework hands it to a window, and what a window
// answers. Messages between programs carry an optional text beside their two
// parameters (the old platform passed pointers; here the text travels).

#include "window/Messages.h"

#include <cstdint>
#include <string>

namespace pathwise::window {

using Hwnd = std::uint16_t;

struct Message {
    Hwnd hwnd = 0;
    MessageId msg = 0;
    std::uint32_t wparam = 0;
    std::int32_t lparam = 0;
    std::string text;
};

struct MessageResult {
    std::int32_t value = 0;
    std::string text;
};

constexpr std::int32_t makeLong(int low, int high) {
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(high & 0xFFFF) << 16) |
                                     static_cast<std::uint32_t>(low & 0xFFFF));
}
constexpr int loWord(std::int32_t value) {
    return static_cast<std::int16_t>(value & 0xFFFF);
}
constexpr int hiWord(std::int32_t value) {
    return static_cast<std::int16_t>((value >> 16) & 0xFFFF);
}

// WM_COMMAND: wparam is the command or control id; lparam holds the control's
// handle (low word) and its notification code (high word), 0 for menus and
// accelerators.
inline Message commandMessage(Hwnd to, int id, int code = 0, Hwnd control = 0) {
    return Message{to, WM_COMMAND, static_cast<std::uint32_t>(id), makeLong(control, code), {}};
}

} // namespace pathwise::window
