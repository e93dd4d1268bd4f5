#pragma once

// A window of the viewer that shows one topic: its title, context string and
// number, drawn below the window's top margin, and a status line under them.

#include "HelpTopics.h"
#include "window/Window.h"

#include <optional>
#include <string>

namespace pathwise::winhelp {

using window::Application;

class TopicWindow : public window::Window {
public:
    // `topMargin`: the pixels at the top of the client area kept for buttons.
    TopicWindow(Application& app, std::string className, int topMargin = 0);

    bool open(const std::string& title, window::Rect rect, window::Hwnd owner = 0);
    const std::string& windowClass() const { return className_; }

    void showTopic(int number, const TopicRecord& topic);
    // The topic shown, if any: its number.
    std::optional<int> shownNumber() const;
    std::optional<TopicRecord> shownTopic() const;

    void setStatus(std::string status);

    void paint(window::PaintContext& context, window::Rect invalid) override;

private:
    struct Shown {
        int number = 0;
        TopicRecord topic;
    };

    std::string className_;
    int topMargin_;
    std::optional<Shown> shown_;
    std::string status_;
};

} // namespace pathwise::winhelp
