#include "TopicView.h"

#include <algorithm>
#include <span>

namespace pathwise::winhelp {

void TopicView::show(TopicPage page) {
    page_ = std::move(page);
    laidOutWidth_.reset();
    region_ = {};
    body_ = {};
}

void TopicView::setColours(const HotSpotColours& colours) {
    colours_ = colours;
    laidOutWidth_.reset();
}

void TopicView::clear() {
    page_.reset();
    laidOutWidth_.reset();
    region_ = {};
    body_ = {};
}

void TopicView::layOut(window::PaintContext& measure, int width, bool withRegion) {
    if (!hasText() || (laidOutWidth_ == width && withRegion_ == withRegion))
        return;
    laidOutWidth_ = width;
    withRegion_ = withRegion;
    const std::span<const helpsource::Paragraph> paragraphs = page_->text->paragraphs;
    const auto regionEnd = withRegion
                               ? std::find_if(paragraphs.begin(), paragraphs.end(),
                                              [](const auto& p) { return !p.format.keepWithNext; })
                               : paragraphs.begin();
    const auto regionSize = static_cast<std::size_t>(regionEnd - paragraphs.begin());
    region_ = LayOutParagraphs(paragraphs.first(regionSize), width, measure, *page_, colours_);
    body_ = LayOutParagraphs(paragraphs.subspan(regionSize), width, measure, *page_, colours_);
}

} // namespace pathwise::winhelp
