// Commands on dialog controls and message boxes.

#include "Failure.h"
#include "Handlers.h"
#include "NamedNumbers.h"
#include "Output.h"
#include "window/AsciiCase.h"
#include "window/Automation.h"

namespace pathwise::deskctl {
namespace {

using namespace pathwise::window;

constexpr std::string_view messageBoxClass = "MessageBox";
constexpr std::string_view staticClass = "Static";

std::uint32_t indexOperand(Context& ctx) {
    const auto index = ctx.number(1, "INDEX");
    if (index < 0)
        throw Failure("not an item index: " + ctx.args()[1]);
    return static_cast<std::uint32_t>(index);
}

// The text of the message box: its first child of class "Static".
std::string messageBoxText(Context& ctx, desktop::Hwnd box) {
    for (const desktop::Hwnd child : ctx.desktop().listWindows(box)) {
        const auto info = ctx.desktop().windowInfo(child);
        if (info && equalsIgnoringCase(info->className, staticClass))
            return ctx.send(child, WM_GETTEXT).text;
    }
    return {};
}

} // namespace

void press(Context& ctx) {
    (void)ctx.act(ctx.window(0), AM_PRESS);
}

void setCheck(Context& ctx) {
    const desktop::Hwnd hwnd = ctx.window(0);
    const auto state = ctx.number(1, "0|1");
    if (state != 0 && state != 1)
        throw Failure("a check state is 0 or 1, not " + ctx.args()[1]);
    (void)ctx.send(hwnd, BM_SETCHECK, static_cast<std::uint32_t>(state));
}

void selectItem(Context& ctx) {
    const desktop::Hwnd hwnd = ctx.window(0);
    const std::int32_t extend = ctx.args().flag("--ctrl") ? AM_CLICK_CTRL : 0;
    (void)ctx.act(hwnd, AM_SELECT, indexOperand(ctx), extend);
}

void doubleClickItem(Context& ctx) {
    const desktop::Hwnd hwnd = ctx.window(0);
    (void)ctx.act(hwnd, AM_DBLCLICK, indexOperand(ctx));
}

void listItems(Context& ctx) {
    const desktop::Hwnd hwnd = ctx.window(0);
    const std::int32_t count = ctx.send(hwnd, LB_GETCOUNT).result;
    if (count < 0)
        throw Failure("window " + std::to_string(hwnd) + " is not a list box");
    for (std::int32_t i = 0; i < count; ++i)
        ctx.out() << ctx.send(hwnd, LB_GETTEXT, static_cast<std::uint32_t>(i)).text << '\n';
}

void listMessageBoxes(Context& ctx) {
    for (const desktop::Hwnd hwnd : ctx.desktop().listWindows()) {
        const auto info = ctx.desktop().windowInfo(hwnd);
        // A box is listed once shown: until then its text may still be on the way.
        if (info && equalsIgnoringCase(info->className, messageBoxClass) &&
            (info->flags & desktop::kVisible) != 0)
            ctx.out() << messageBoxRecord(hwnd, info->title, messageBoxText(ctx, hwnd)) << '\n';
    }
}

void answerMessageBox(Context& ctx) {
    const desktop::Hwnd hwnd = ctx.window(0);
    const auto answer = answerNumber(ctx.args()[1]);
    if (!answer)
        throw Failure("unknown answer: " + ctx.args()[1]);
    (void)ctx.act(hwnd, AM_ANSWER, static_cast<std::uint32_t>(*answer));
}

} // namespace pathwise::deskctl
