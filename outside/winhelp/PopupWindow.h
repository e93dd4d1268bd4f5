#pragma once

// The small window a pop-up hot spot opens (class "HelpPopup"): the topic's
// text without a caption, framed by a line, as wide as its text needs up to
// a bound and as high as the text. A click in it or Esc closes it; a click on
// a hot spot in it closes it and goes to the viewer.

#include "TopicLinks.h"
#include "TopicView.h"
#include "window/ResponseTable.h"
#include "window/Window.h"

namespace pathwise::winhelp {

inline constexpr const char* kPopupClass = "HelpPopup";

class PopupWindow : public window::Responds<PopupWindow, window::Window> {
public:
    PopupWindow(window::Application& app, TopicLinks& links);

    static const window::ResponseTable<PopupWindow>& responseTable();

    // Shows the page with its top left corner at a point of the screen, a
    // pop-up of `owner`; the pop-up shown before closes.
    bool open(TopicPage page, window::Point screen, window::Hwnd owner);
    void close();
    void setHotSpotColours(const HotSpotColours& colours) { view_.setColours(colours); }
    const TopicView& view() const { return view_; }

    void paint(window::PaintContext& context, window::Rect invalid) override;

private:
    window::MessageResult wmLButtonDown(const window::Message& m);
    window::MessageResult wmKeyDown(const window::Message& m);

    TopicLinks& links_;
    TopicView view_;
    bool sized_ = false; // made as large as its text
};

} // namespace pathwise::winhelp
