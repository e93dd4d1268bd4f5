// Commands that post or send a message by its number.

#include "Handlers.h"
#include "Output.h"
#include "window/Messages.h"

namespace pathwise::deskctl {
namespace {

struct MessageOperands {
    desktop::Hwnd hwnd;
    std::uint32_t msg;
    std::uint32_t wparam;
    std::int32_t lparam;
    std::string text;
};

MessageOperands messageOperands(Context& ctx) {
    return {ctx.window(0), ctx.message(1), static_cast<std::uint32_t>(ctx.number(2, "WPARAM", 0)),
            static_cast<std::int32_t>(ctx.number(3, "LPARAM", 0)), ctx.text(4)};
}

} // namespace

void postCommand(Context& ctx) {
    const desktop::Hwnd hwnd = ctx.window(0);
    const auto id = static_cast<std::uint32_t>(ctx.number(1, "ID"));
    if (ctx.args().flag("--send"))
        (void)ctx.send(hwnd, window::WM_COMMAND, id);
    else
        ctx.post(hwnd, window::WM_COMMAND, id);
}

void postMessage(Context& ctx) {
    const auto m = messageOperands(ctx);
    ctx.post(m.hwnd, m.msg, m.wparam, m.lparam, m.text);
}

void sendMessage(Context& ctx) {
    const auto m = messageOperands(ctx);
    const auto answer = ctx.send(m.hwnd, m.msg, m.wparam, m.lparam, m.text);
    ctx.out() << sendRecord(answer.result, answer.text) << '\n';
}

} // namespace pathwise::deskctl
