#pragma once

// A window of the viewer that shows one topic.
//
// With source text the topic is drawn formatted below the window's top
// margin: the topic's region that does not scroll on a band of its own,
// then the rest, which scrolls (the scroll bar, Up, Down, PageUp, PageDown,
// Home, End and the wheel); a click on one of its hot spots goes to the
// viewer's topic links, and a status line of the viewer's notes (a print)
// goes at the bottom.
//
// Without source text the window shows the topic's title, context string
// and number, the hot spots the viewer gives it (see HotSpots.h) in their
// colours, and the status line under them; a click on one of those hot spots
// goes to the handler given with onHotSpot.

#include "HelpTopics.h"
#include "HotSpots.h"
#include "TopicLinks.h"
#include "TopicView.h"
#include "window/ResponseTable.h"
#include "window/Window.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pathwise::winhelp {

using window::Application;

class TopicWindow : public window::Responds<TopicWindow, window::Window> {
public:
    // `topMargin`: the pixels at the top of the client area kept for buttons.
    TopicWindow(Application& app, std::string className, int topMargin = 0);

    static const window::ResponseTable<TopicWindow>& responseTable();

    // `name`: the window's name in requests ("FILE>name"); empty for the main
    // window, which is made hidden and shown once its file is open.
    bool open(const std::string& title, window::Rect rect, window::Hwnd owner = 0,
              std::string name = {});
    const std::string& windowClass() const { return className_; }
    const std::string& windowName() const { return name_; }

    // A topic without source text, with the hot spots drawn under it.
    void showTopic(int number, const TopicRecord& topic, std::vector<HotSpot> hotSpots = {});
    // A page; its hot spots count only when it has no source text.
    void showPage(TopicPage page, std::vector<HotSpot> hotSpots = {});
    void setHotSpotColours(const HotSpotColours& colours);
    void onHotSpot(std::function<void(const HotSpot&)> chosen) { chosen_ = std::move(chosen); }
    // Where the hot spots of source text go; none: they do nothing.
    void setTopicLinks(TopicLinks* links) { links_ = links; }
    // The topic shown, if any: its number and [MAP] entry.
    std::optional<int> shownNumber() const;
    std::optional<TopicRecord> shownTopic() const;
    // The page shown, if any.
    const TopicPage* shownPage() const;

    void setStatus(std::string status);

    void paint(window::PaintContext& context, window::Rect invalid) override;

protected:
    void commandNotHandled(int id, const window::Message& m) override;

private:
    window::MessageResult wmLButtonDown(const window::Message& m);
    window::MessageResult wmKeyDown(const window::Message& m);
    void paintPlain(window::PaintContext& context);
    void paintText(window::PaintContext& context);
    void fitScroller(int contentHeight, int visible);
    void choosePlainHotSpot(window::Point at);
    void chooseTextHotSpot(window::Point at);

    std::string className_;
    std::string name_;
    int topMargin_;
    TopicView view_;
    std::vector<HotSpot> hotSpots_;
    std::vector<window::Rect> hotSpotPlaces_; // where the last paint drew them
    HotSpotColours colours_;
    std::function<void(const HotSpot&)> chosen_;
    TopicLinks* links_ = nullptr;
    std::string status_;
    // Where the last paint put the parts of a formatted topic.
    int bodyTop_ = 0;
    int bodyBottom_ = 0;
    window::Point regionOrigin_;
};

} // namespace pathwise::winhelp
