#pragma once

// A topic page as a window shows it: laid out for the window's width when it
// is painted (again only when the page or the width changes), and asked
// which hot spot lies under a point. A window may ask for the topic's first
// paragraphs that are kept with the next (\keepn) as a region of their own,
// which it shows above the rest and does not scroll.

#include "HotSpotColours.h"
#include "TopicLayout.h"
#include "TopicPage.h"

#include <optional>

namespace pathwise::winhelp {

class TopicView {
public:
    void show(TopicPage page);
    void clear();
    [[nodiscard]] bool showing() const { return page_.has_value(); }
    // The page shown; only while showing.
    [[nodiscard]] const TopicPage& page() const { return *page_; }
    [[nodiscard]] bool hasText() const { return page_ && page_->text != nullptr; }

    // Lays out the text for `width` pixels (nothing without text).
    void layOut(window::PaintContext& measure, int width, bool withRegion);
    // The layouts of the last layOut: the region (empty without one) and the rest.
    [[nodiscard]] const TopicLayout& region() const { return region_; }
    [[nodiscard]] const TopicLayout& body() const { return body_; }
    // The hot spots' colours; the next layOut lays out afresh.
    void setColours(const HotSpotColours& colours);

private:
    HotSpotColours colours_;
    std::optional<TopicPage> page_;
    std::optional<int> laidOutWidth_;
    bool withRegion_ = false;
    TopicLayout region_;
    TopicLayout body_;
};

} // namespace pathwise::winhelp
