#include "WindowRef.h"

#include "Failure.h"
#include "NamedNumbers.h"

#include <string>

namespace pathwise::deskctl {
namespace {

using desktop::Hwnd;

Hwnd byHandle(desktop::DesktopClient& desktop, std::string_view ref) {
    const auto number = parseInteger(ref);
    if (!number || *number <= 0 || *number > 0xFFFF)
        throw Failure("not a window: " + std::string(ref));
    const auto hwnd = static_cast<Hwnd>(*number);
    if (!desktop.isWindow(hwnd))
        throw Failure("no window " + std::to_string(hwnd));
    return hwnd;
}

Hwnd byClass(desktop::DesktopClient& desktop, std::string_view className) {
    const Hwnd hwnd = desktop.findWindow(std::string(className));
    if (hwnd == 0)
        throw Failure("no window of class " + std::string(className));
    return hwnd;
}

Hwnd topLevel(desktop::DesktopClient& desktop, std::string_view ref) {
    if (!ref.empty() && ref.front() == '@')
        return byClass(desktop, ref.substr(1));
    return byHandle(desktop, ref);
}

Hwnd control(desktop::DesktopClient& desktop, Hwnd parent, std::int64_t id) {
    for (const Hwnd child : desktop.listWindows(parent)) {
        const auto info = desktop.windowInfo(child);
        if (info && info->controlId == id)
            return child;
    }
    throw Failure("window " + std::to_string(parent) + " has no control " + std::to_string(id));
}

} // namespace

Hwnd resolveWindow(desktop::DesktopClient& desktop, std::string_view ref) {
    const auto colon = ref.rfind(':');
    if (colon != std::string_view::npos) {
        if (const auto id = parseInteger(ref.substr(colon + 1)))
            return control(desktop, topLevel(desktop, ref.substr(0, colon)), *id);
    }
    return topLevel(desktop, ref);
}

} // namespace pathwise::deskctl
