#pragma once

// What a topic window or pop-up leaves to the viewer: the hot spots clicked,
// presses that close a pop-up, and the commands no window takes.

#include "HelpTopic.h"
#include "window/Geometry.h"

#include <string>

namespace pathwise::winhelp {

class TopicLinks {
public:
    virtual ~TopicLinks() = default;
    // A press of the mouse in a topic window, before it does anything else:
    // true when the press was taken (it closed a pop-up).
    virtual bool clickedInTopic() = 0;
    // A hot spot was clicked in the window named `fromWindow` (empty: the
    // main window) at a point of the screen.
    virtual void follow(const helpsource::Link& link, const std::string& fromWindow,
                        window::Point screen) = 0;
    // A command that no window took (a button, a key of the viewer's keys).
    virtual void command(int id) = 0;
};

} // namespace pathwise::winhelp
