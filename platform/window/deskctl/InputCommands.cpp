// What a user does in a window: keys, clicks, mouse messages, scroll bars;
// and what the window shows: its menu and its last paint.

#include "Failure.h"
#include "Handlers.h"
#include "NamedNumbers.h"
#include "Output.h"
#include "window/Automation.h"
#include "window/KeyNames.h"
#include "window/Message.h"

namespace pathwise::deskctl {
namespace {

using namespace pathwise::window;

std::int32_t pointOperands(Context& ctx, std::size_t index) {
    return makeLong(static_cast<int>(ctx.number(index, "X")),
                    static_cast<int>(ctx.number(index + 1, "Y")));
}

std::uint32_t clickFlags(const Arguments& args) {
    return (args.flag("--right") ? AM_CLICK_RIGHT : 0u) |
           (args.flag("--ctrl") ? AM_CLICK_CTRL : 0u) |
           (args.flag("--double") ? AM_CLICK_DOUBLE : 0u);
}

struct KeyStateOption {
    std::string_view option;
    unsigned state;
};

constexpr KeyStateOption keyStateOptions[] = {
    {"--ctrl", MK_CONTROL},
    {"--shift", MK_SHIFT},
    {"--left-held", MK_LBUTTON},
    {"--right-held", MK_RBUTTON},
};

std::uint32_t keyState(const Arguments& args) {
    std::uint32_t state = 0;
    for (const auto& [option, bit] : keyStateOptions)
        if (args.flag(option))
            state |= bit;
    return state;
}

std::string scrollBar(const Arguments& args) {
    if (args.flag("--vert") && args.flag("--horz"))
        throw Failure("--vert and --horz exclude each other");
    return args.flag("--vert") ? "vert" : args.flag("--horz") ? "horz" : "";
}

void requireTaken(const std::optional<desktop::SendAnswer>& answer, const std::string& what) {
    if (answer && answer->result == 0)
        throw Failure(what);
}

} // namespace

void typeKey(Context& ctx) {
    const desktop::Hwnd hwnd = ctx.window(0);
    const std::string key = ctx.text(1);
    if (!parseKeyName(key))
        throw Failure("unknown key name: " + key);
    requireTaken(ctx.act(hwnd, AM_KEY, 0, 0, key),
                 "window " + std::to_string(hwnd) + " did not take the key");
}

void click(Context& ctx) {
    const desktop::Hwnd hwnd = ctx.window(0);
    requireTaken(ctx.act(hwnd, AM_CLICK, clickFlags(ctx.args()), pointOperands(ctx, 1)),
                 "window " + std::to_string(hwnd) + " did not take the click");
}

void mouse(Context& ctx) {
    const desktop::Hwnd hwnd = ctx.window(0);
    const std::uint32_t msg = ctx.message(1);
    if (msg < WM_MOUSEMOVE || msg > WM_RBUTTONDBLCLK)
        throw Failure("not a mouse message: " + ctx.args()[1]);
    const std::uint32_t wparam = msg | (keyState(ctx.args()) << 16);
    requireTaken(ctx.act(hwnd, AM_MOUSE, wparam, pointOperands(ctx, 2)),
                 "window " + std::to_string(hwnd) + " did not take the mouse message");
}

void scroll(Context& ctx) {
    const desktop::Hwnd hwnd = ctx.window(0);
    const auto code = scrollCode(ctx.args()[1]);
    if (!code)
        throw Failure("unknown scroll code: " + ctx.args()[1]);
    const auto position = static_cast<std::int32_t>(ctx.number(2, "POS"));
    (void)ctx.act(hwnd, AM_SCROLL, static_cast<std::uint32_t>(*code), position,
                  scrollBar(ctx.args()));
}

void printMenu(Context& ctx) {
    const desktop::Hwnd hwnd = ctx.window(0);
    const auto answer = ctx.send(hwnd, AM_MENU);
    if (answer.result == 0)
        throw Failure("window " + std::to_string(hwnd) + " has no menu");
    printLines(ctx.out(), answer.text);
}

void printPaint(Context& ctx) {
    printLines(ctx.out(), ctx.send(ctx.window(0), AM_PAINT).text);
}

} // namespace pathwise::deskctl
