#pragma once

// What the headless host keeps for a test: the answers registered for the
// next modal dialogs, and the text of a window's last paint.

#include "window/AnswerScript.h"
#include "window/Application.h"
#include "window/Host.h"
#include "window/Window.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace pathwise::testing {

inline window::AnswerScript& answers(window::Application& app) {
    window::AnswerScript* script = app.host().answerScript();
    if (script == nullptr)
        throw std::logic_error("the program runs under a host that takes no answer script");
    return *script;
}

inline std::vector<std::string> lastPaintOf(const window::Window& window) {
    return window.app().host().lastPaint(window);
}

} // namespace pathwise::testing
