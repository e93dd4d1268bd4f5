#pragma once

// Automation: every window, dialog, control and message box is a desktop
// window, so another program (a test, a user's script, deskctl) acts on them
// with ordinary messages. Standard messages do most of it (WM_GETTEXT,
// WM_SETTEXT, WM_COMMAND, BM_SETCHECK, LB_GETCOUNT, ...). These few do what
// only a user could otherwise do; a window answers them as if the user had
// acted in it.

#include "window/Messages.h"

namespace pathwise::window {

// text: a key name ("Down", "Ctrl+Enter", "F1", "?"); typed in the window.
inline constexpr MessageId AM_KEY = 0x7F01;
// lparam: makeLong(x, y) in client coordinates; wparam: AM_CLICK_* flags.
inline constexpr MessageId AM_CLICK = 0x7F02;
inline constexpr std::uint32_t AM_CLICK_RIGHT = 1;
inline constexpr std::uint32_t AM_CLICK_CTRL = 2;
inline constexpr std::uint32_t AM_CLICK_DOUBLE = 4;
// One mouse message as the user makes it: wparam low word the message
// (WM_MOUSEMOVE, WM_LBUTTONDOWN, ...), high word the MK_* key state; lparam
// makeLong(x, y) in client coordinates (may lie outside the window).
inline constexpr MessageId AM_MOUSE = 0x7F03;
// Answer: the window's menu, one line per item (see Automation.cpp).
inline constexpr MessageId AM_MENU = 0x7F04;
// Answer: the recording of the window's last paint, one line per operation.
inline constexpr MessageId AM_PAINT = 0x7F05;
// A button pressed by the user.
inline constexpr MessageId AM_PRESS = 0x7F06;
// A list box item (wparam) selected by the user; lparam: AM_CLICK_CTRL for
// extended selection with Ctrl.
inline constexpr MessageId AM_SELECT = 0x7F07;
// A list box item (wparam) double-clicked by the user.
inline constexpr MessageId AM_DBLCLICK = 0x7F08;
// A scroll bar moved by the user: wparam the SB_* code, lparam the position.
// Sent to a scroll bar control, or to a window with text "vert" or "horz".
inline constexpr MessageId AM_SCROLL = 0x7F09;
// A message box answered: wparam the answer (IDOK, IDCANCEL, IDYES, IDNO).
inline constexpr MessageId AM_ANSWER = 0x7F0A;

} // namespace pathwise::window
