#pragma once

// A window of the viewer that shows one topic: its title, context string and
// number, drawn below the window's top margin, its hot spots in their colours,
// and a status line under them. A click on a hot spot goes to the viewer.

#include "HelpTopics.h"
#include "HotSpots.h"
#include "window/Window.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pathwise::winhelp {

using window::Application;

class TopicWindow : public window::Window {
public:
    // `topMargin`: the pixels at the top of the client area kept for buttons.
    TopicWindow(Application& app, std::string className, int topMargin = 0);

    bool open(const std::string& title, window::Rect rect, window::Hwnd owner = 0);
    const std::string& windowClass() const { return className_; }

    void showTopic(int number, const TopicRecord& topic, std::vector<HotSpot> hotSpots = {});
    void setHotSpotColours(const HotSpotColours& colours) { colours_ = colours; }
    void onHotSpot(std::function<void(const HotSpot&)> chosen) { chosen_ = std::move(chosen); }
    // The topic shown, if any: its number.
    std::optional<int> shownNumber() const;
    std::optional<TopicRecord> shownTopic() const;

    void setStatus(std::string status);

    void paint(window::PaintContext& context, window::Rect invalid) override;

protected:
    window::MessageResult defaultHandling(const window::Message& m) override;

private:
    struct Shown {
        int number = 0;
        TopicRecord topic;
    };

    std::string className_;
    int topMargin_;
    std::optional<Shown> shown_;
    std::vector<HotSpot> hotSpots_;
    std::vector<window::Rect> hotSpotPlaces_; // where the last paint drew them
    HotSpotColours colours_;
    std::function<void(const HotSpot&)> chosen_;
    std::string status_;
};

} // namespace pathwise::winhelp
