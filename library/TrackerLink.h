#pragma once

// The library's dealings with windows on the desktop: validity and minimised
// tests, posts to the tracker, and the library's message boxes. Each takes
// the application that LibraryContext gives, which may be null (no desktop):
// then no window is live and nothing is posted or shown.
//
// Call none of these while holding the state's lock (see StateLock.h).

#include "LibraryState.h"

#include <cstdint>
#include <initializer_list>

namespace pathwise::window {
class Application;
}

namespace pathwise::lodestar {

bool isLiveWindow(window::Application* app, WindowHandle window);
bool isMinimisedWindow(window::Application* app, WindowHandle window);

// Posts WM_COMMAND with each id in turn (lParam 0). Whether the last post
// went out.
bool postCommands(window::Application* app, WindowHandle window, std::initializer_list<int> ids);

// A modal message box with no owner and an OK button; its answer (0 when it
// could not be shown).
int showNotice(window::Application* app, const char* text, const char* caption);

} // namespace pathwise::lodestar
