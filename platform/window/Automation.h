#pragma once

// Automation: every window, dialog, control and message box is a desktop
// window, so another program (a test, a user's script, deskctl) acts on them
// with ordinary messages. Standard messages do most of it (WM_GETTEXT,
// WM_SETTEXT, WM_COMMAND, BM_SETCHECK, LB_GETCOUNT, ...). These few do what
// only a user could otherwise do; a window answers them as if the user had
// acted in it.

#include "window/Message.h"
#include "window/Messages.h"
#include "window/QuotedText.h"

#include <optional>
#include <string>
#include <string_view>

namespace pathwise::window {

class Menu;
class Window;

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
// Answer: the window's menu as text (see menuListing below); the result is 1,
// or 0 when the window has no menu.
inline constexpr MessageId AM_MENU = 0x7F04;
// Answer: the recording of the window's last paint, one line per operation
// (see PaintRecord.h), lines joined with '\n'; the result is the line count.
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

// What every window answers by default (Window::defaultHandling asks here):
// AM_KEY (result 1, or 0 for an unknown key name), AM_CLICK and AM_MOUSE
// (result 1, or 0 for a message that is not a mouse message), AM_MENU,
// AM_PAINT, and AM_SCROLL with text "vert" or "horz" (the window's own scroll
// bars: the scroller moves, then the window gets WM_VSCROLL or WM_HSCROLL with
// the code and makeLong(position, 0); result 1). Nothing for any other
// message, so the window's own default goes on.
[[nodiscard]] std::optional<MessageResult> answerAutomation(Window& window, const Message& m);

// A menu as AM_MENU answers it: one line per item in display order, popups
// followed by their items indented two spaces deeper. Each line is
//
//   item ID "TEXT" [FLAGS]          a command item: its command number, text
//   popup POSITION "TEXT" [FLAGS]   a popup: its position in its menu, text
//   separator [FLAGS]
//
// TEXT is written as quotedText() writes it, with its '&' markers and "\t"
// hint as the resource gives them. FLAGS, in this order, each when it holds:
// "bar" (the item sits on the menu bar, at indentation 0), "right" (on the
// bar, at or after the first right-aligned item), "checked", "grayed".
// For example:
//
//   popup 0 "&File" bar
//     item 3 "&Open...\t(Ctrl-O)" checked grayed
//     separator
//   item 12 "<=" bar
//   popup 2 "&Help" bar right
//     item 90 "&About"
//
// Every line ends with '\n'; an empty menu gives an empty text.
[[nodiscard]] std::string menuListing(const Menu& menu);

} // namespace pathwise::window
