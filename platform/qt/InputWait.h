#pragma once

// Waiting for input under Qt: the Qt event loop runs until something arrives,
// the user's input or the desktop's events, or until the limit has passed.

#include <chrono>

namespace pathwise::window {
class Application;
}

namespace pathwise::qt {

void waitForQtInput(window::Application& app, std::chrono::milliseconds limit);

} // namespace pathwise::qt
