/*
 * Puts each desktop call the library makes behind a possibly null application pointer, so a
 * missing desktop reads as no live window, no post and no box, and callers need no checks of their
 * own.
 */
#include "TrackerLink.h"

#include "window/Application.h"
#include "window/MessageBox.h"
#include "window/Messages.h"

namespace pathwise::lodestar {

namespace {

std::optional<desktop::WindowInfo> infoOf(window::Application* app, WindowHandle window) {
    // A zero handle is answered here without asking the desktop, so it is never live nor
    // minimised.
    if (app == nullptr || window == 0)
        return std::nullopt;
    return app->desktop().windowInfo(window);
}

} // namespace

bool isLiveWindow(window::Application* app, WindowHandle window) {
    return infoOf(app, window).has_value();
}

bool isMinimisedWindow(window::Application* app, WindowHandle window) {
    const auto info = infoOf(app, window);
    return info && (info->flags & desktop::kMinimised) != 0;
}

bool postCommands(window::Application* app, WindowHandle window, std::initializer_list<int> ids) {
    if (app == nullptr)
        return false;
    // Each post overwrites the result, so an earlier failure is hidden by a later success; an
    // empty id list answers false.
    bool posted = false;
    for (int id : ids)
        posted = app->post(window, window::WM_COMMAND, static_cast<std::uint32_t>(id), 0);
    return posted;
}

int showNotice(window::Application* app, const char* text, const char* caption) {
    if (app == nullptr)
        return 0;
    return window::messageBox(*app, 0, text, caption, window::MB_OK);
}

} // namespace pathwise::lodestar
