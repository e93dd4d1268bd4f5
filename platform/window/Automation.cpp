/*
 * Answers the AM_* automation messages for any window by finding the message in a fixed table of
 * handlers, and writes a menu tree as indented text. Most handlers turn the request into the
 * ordinary messages a user's action would give and pass them to the window's handle. AM_MENU and
 * AM_PAINT instead read the window's menu or last paint and return it as the result text. A
 * handler that returns nullopt leaves the window's own default handling to go on, and so does the
 * lookup for a message not in the table. Results follow one shape: 1 for done, 0 for refused.
 */
#include "window/Automation.h"

#include "window/Application.h"
#include "window/KeyNames.h"
#include "window/Menu.h"
#include "window/Window.h"

namespace pathwise::window {
namespace {

// ---- the menu as text -------------------------------------------------------------

struct ListingPlace {
    // Nesting level: 0 for the menu bar, one more for each popup level below it; it also sets the
    // indentation.
    int depth = 0;
    // Index of the item within its own menu; only popup lines print it.
    std::size_t position = 0;
    // Set only for bar items at or after the menu's rightAlignedFrom().
    bool rightAligned = false;
};

// Flags are appended in a fixed order (bar, right, checked, grayed), each with a leading space, so
// a listing compares line by line.
std::string flagsOf(const MenuItem& item, const ListingPlace& place) {
    std::string flags;
    if (place.depth == 0)
        flags += " bar";
    if (place.rightAligned)
        flags += " right";
    if (item.checked)
        flags += " checked";
    if (item.grayed)
        flags += " grayed";
    return flags;
}

void listItems(const Menu& menu, int depth, std::string& out);

void listItem(const MenuItem& item, const ListingPlace& place, std::string& out) {
    // Two spaces per level; for example, depth 2 gives four spaces before the item's word.
    out.append(static_cast<std::size_t>(place.depth) * 2, ' ');
    switch (item.kind) {
    case MenuItemKind::command:
        out += "item " + std::to_string(item.command) + ' ' + quotedText(item.text);
        break;
    case MenuItemKind::popup:
        out += "popup " + std::to_string(place.position) + ' ' + quotedText(item.text);
        break;
    case MenuItemKind::separator:
        out += "separator";
        break;
    }
    out += flagsOf(item, place) + '\n';
    // The recursion comes after the popup's own line, so its items follow it one level deeper.
    if (item.kind == MenuItemKind::popup)
        listItems(item.popup, place.depth + 1, out);
}

void listItems(const Menu& menu, int depth, std::string& out) {
    // Only the bar has right-aligned items; below it rightFrom equals size(), so no position
    // reaches it. For example, a bar of 4 items with rightAlignedFrom() 3 marks only position 3 as
    // right.
    const std::size_t rightFrom = depth == 0 ? menu.rightAlignedFrom() : menu.size();
    for (std::size_t position = 0; position < menu.size(); ++position)
        listItem(menu.items()[position], ListingPlace{depth, position, position >= rightFrom}, out);
}

// ---- the answers -------------------------------------------------------------------

using Answer = std::optional<MessageResult> (*)(Window&, const Message&);

// The result shapes used by the handlers: 1 when the action was carried out, 0 when it was
// refused.
MessageResult done() {
    return {1, {}};
}
MessageResult refused() {
    return {0, {}};
}

// An unknown key name is refused without touching the window; a known one goes through the
// application as if typed.
std::optional<MessageResult> typeKey(Window& window, const Message& m) {
    const auto key = parseKeyName(m.text);
    if (!key)
        return refused();
    window.app().deliverKey(window, *key);
    return done();
}

std::uint32_t withControl(std::uint32_t keyState, bool control) {
    return control ? keyState | MK_CONTROL : keyState;
}

// Sends down then up, and for a double click a further double-click and up, the order a user's
// double click gives. The held state carries the button bit plus MK_CONTROL when asked; the
// released state carries only MK_CONTROL.
std::optional<MessageResult> click(Window& window, const Message& m) {
    const bool right = (m.wparam & AM_CLICK_RIGHT) != 0;
    const bool control = (m.wparam & AM_CLICK_CTRL) != 0;
    const MessageId down = right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN;
    const MessageId up = right ? WM_RBUTTONUP : WM_LBUTTONUP;
    const MessageId doubleClick = right ? WM_RBUTTONDBLCLK : WM_LBUTTONDBLCLK;
    const std::uint32_t held = withControl(right ? MK_RBUTTON : MK_LBUTTON, control);
    const std::uint32_t released = withControl(0, control);
    window.handle(down, held, m.lparam);
    window.handle(up, released, m.lparam);
    if ((m.wparam & AM_CLICK_DOUBLE) != 0) {
        window.handle(doubleClick, held, m.lparam);
        window.handle(up, released, m.lparam);
    }
    return done();
}

bool isMouseMessage(MessageId msg) {
    // Accepts only ids in the range from WM_MOUSEMOVE to WM_RBUTTONDBLCLK; anything else is
    // refused.
    return msg >= WM_MOUSEMOVE && msg <= WM_RBUTTONDBLCLK;
}

std::optional<MessageResult> mouse(Window& window, const Message& m) {
    // The low 16 bits of wparam are the message and the high 16 bits the key state. For example,
    // wparam 0x00010201 gives message 0x201 and state 1.
    const MessageId msg = m.wparam & 0xFFFF;
    if (!isMouseMessage(msg))
        return refused();
    window.handle(msg, m.wparam >> 16, m.lparam);
    return done();
}

std::optional<MessageResult> menu(Window& window, const Message&) {
    const Menu* menu = window.menu();
    if (menu == nullptr)
        return refused();
    // Result 1 with the listing as text; a window without a menu is refused.
    return MessageResult{1, menuListing(*menu)};
}

std::optional<MessageResult> paint(Window& window, const Message&) {
    // The result is the line count; an empty recording gives 0 and an empty text.
    const std::vector<std::string> lines = window.app().host().lastPaint(window);
    std::string text;
    for (const auto& line : lines) {
        if (!text.empty())
            text += '\n';
        text += line;
    }
    return MessageResult{static_cast<std::int32_t>(lines.size()), std::move(text)};
}

std::optional<MessageResult> scroll(Window& window, const Message& m) {
    // Only the texts "vert" and "horz" pick the window's own bars; the position goes into the low
    // word of lparam with 0 above it.
    const bool vertical = m.text == "vert";
    if (!vertical && m.text != "horz")
        return std::nullopt; // a scroll bar control answers for itself
    // As the user's scroll bar would: the window scrolls on WM_VSCROLL/WM_HSCROLL.
    window.handle(vertical ? WM_VSCROLL : WM_HSCROLL, m.wparam, makeLong(m.lparam, 0));
    return done();
}

struct AnswerEntry {
    MessageId msg;
    Answer answer;
};

// Searched in order and the first match wins, so each AM_* id should appear once.
constexpr AnswerEntry answers[] = {
    {AM_KEY, typeKey}, {AM_CLICK, click}, {AM_MOUSE, mouse},
    {AM_MENU, menu},   {AM_PAINT, paint}, {AM_SCROLL, scroll},
};

} // namespace

// Messages not in the table give nullopt, so the caller's default handling continues.
std::optional<MessageResult> answerAutomation(Window& window, const Message& m) {
    for (const auto& entry : answers)
        if (entry.msg == m.msg)
            return entry.answer(window, m);
    return std::nullopt;
}

// Starts at depth 0, so the top menu's items get the "bar" flag.
std::string menuListing(const Menu& menu) {
    std::string out;
    listItems(menu, 0, out);
    return out;
}

} // namespace pathwise::window
