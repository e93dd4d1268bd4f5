// Commands on windows as the desktop keeps them.

#include "Failure.h"
#include "Handlers.h"
#include "NamedNumbers.h"
#include "Output.h"
#include "window/Messages.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <string_view>
#include <thread>

namespace pathwise::deskctl {
namespace {

using desktop::Hwnd;
using namespace std::chrono_literals;

desktop::WindowInfo infoOf(Context& ctx, Hwnd hwnd) {
    auto info = ctx.desktop().windowInfo(hwnd);
    if (!info)
        throw Failure("no window " + std::to_string(hwnd));
    return *info;
}

bool shown(const desktop::WindowInfo& info) {
    return (info.flags & desktop::kVisible) != 0;
}

bool sameClass(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// The first window of the class (and title) in the desktop's order. A
// program makes a window hidden and shows it once it is ready (a dialog
// after its controls), so only a shown window counts unless --hidden asks
// for any.
Hwnd lookFor(Context& ctx) {
    const auto& args = ctx.args();
    const std::string title = ctx.text(1);
    const Hwnd first = ctx.desktop().findWindow(args[0], args.has(1) ? &title : nullptr);
    if (first == 0 || args.flag("--hidden"))
        return first;
    for (const Hwnd hwnd : ctx.desktop().listWindows()) {
        const auto info = ctx.desktop().windowInfo(hwnd);
        if (info && shown(*info) && sameClass(info->className, args[0]) &&
            (!args.has(1) || info->title == title))
            return hwnd;
    }
    return 0;
}

std::string noWindowMessage(Context& ctx) {
    const auto& args = ctx.args();
    return "no window of class " + args[0] + (args.has(1) ? " titled \"" + args[1] + '"' : "");
}

// The window's text as it answers WM_GETTEXT; the desktop's title when it
// does not answer.
std::string textOf(Context& ctx, const desktop::WindowInfo& info) {
    auto answer = ctx.desktop().send(info.hwnd, window::WM_GETTEXT);
    return answer ? answer->text : info.title;
}

std::int64_t timeoutOption(Context& ctx) {
    const auto option = ctx.args().value("--timeout");
    if (!option)
        return 10000;
    const auto value = parseInteger(*option);
    if (!value || *value < 0)
        throw Failure("not a timeout in milliseconds: " + *option);
    return *value;
}

} // namespace

void listWindows(Context& ctx) {
    for (const Hwnd hwnd : ctx.desktop().listWindows())
        if (auto info = ctx.desktop().windowInfo(hwnd))
            ctx.out() << windowRecord(*info) << '\n';
}

void listPrograms(Context& ctx) {
    for (const auto& program : ctx.desktop().listPrograms())
        ctx.out() << programRecord(program) << '\n';
}

void findWindow(Context& ctx) {
    const Hwnd hwnd = lookFor(ctx);
    if (hwnd == 0)
        throw Failure(noWindowMessage(ctx));
    ctx.out() << hwnd << '\n';
}

void waitForWindow(Context& ctx) {
    const auto limit = std::chrono::milliseconds(timeoutOption(ctx));
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (const Hwnd hwnd = lookFor(ctx); hwnd != 0) {
            ctx.out() << hwnd << '\n';
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            throw Failure(noWindowMessage(ctx) + " within " + std::to_string(limit.count()) +
                          " ms");
        std::this_thread::sleep_for(20ms);
    }
}

void printTitle(Context& ctx) {
    ctx.out() << infoOf(ctx, ctx.window(0)).title << '\n';
}

void listChildren(Context& ctx) {
    const Hwnd parent = ctx.window(0);
    for (const Hwnd child : ctx.desktop().listWindows(parent))
        if (auto info = ctx.desktop().windowInfo(child))
            ctx.out() << childRecord(*info, textOf(ctx, *info)) << '\n';
}

void printText(Context& ctx) {
    ctx.out() << ctx.send(ctx.window(0), window::WM_GETTEXT).text << '\n';
}

void setText(Context& ctx) {
    (void)ctx.send(ctx.window(0), window::WM_SETTEXT, 0, 0, ctx.text(1));
}

void focusWindow(Context& ctx) {
    (void)ctx.desktop().setFocus(ctx.window(0));
}

void moveWindow(Context& ctx) {
    const Hwnd hwnd = ctx.window(0);
    const auto x = static_cast<std::int32_t>(ctx.number(1, "X"));
    const auto y = static_cast<std::int32_t>(ctx.number(2, "Y"));
    const auto status =
        ctx.desktop().setWindowPos(hwnd, static_cast<std::int32_t>(desktop::ZPlace::Top),
                                   desktop::Rect{x, y, x, y}, desktop::kSwpNoSize);
    if (!status)
        throw Failure("cannot move window " + std::to_string(hwnd) + ": " + status.error().message);
}

void closeWindow(Context& ctx) {
    ctx.post(ctx.window(0), window::WM_CLOSE);
}

void destroyWindow(Context& ctx) {
    const Hwnd hwnd = ctx.window(0);
    const auto status = ctx.desktop().destroyWindow(hwnd);
    if (!status)
        throw Failure("cannot destroy window " + std::to_string(hwnd) + ": " +
                      status.error().message);
}

} // namespace pathwise::deskctl
