#include "TopicWindow.h"

#include "TopicDrawing.h"
#include "window/Application.h"
#include "window/PaintContext.h"

#include <algorithm>
#include <utility>

namespace pathwise::winhelp {

using namespace window;

namespace {

constexpr int kLeft = 8;      // the margin left and right of the text
constexpr int kRegionPad = 6; // above and below the text of the region that does not scroll
constexpr int kLineStep = 16; // pixels one line of scrolling moves
constexpr Color kRegionColour = Color::rgb(232, 232, 232);
constexpr Color kRuleColour = Color::rgb(160, 160, 160);
constexpr Color kStatusColour = Color::rgb(240, 240, 240);

// Where the client area's corner lies from the window's, about: the frame's
// border and caption.
constexpr Point kClientCorner{4, 24};

bool holds(const Rect& rect, Point at) {
    return at.x >= rect.left && at.x < rect.right && at.y >= rect.top && at.y < rect.bottom;
}

} // namespace

TopicWindow::TopicWindow(Application& app, std::string className, int topMargin)
    : Responds(app), className_(std::move(className)), topMargin_(topMargin) {}

const ResponseTable<TopicWindow>& TopicWindow::responseTable() {
    static const ResponseTable<TopicWindow> table{
        onMessage(WM_LBUTTONDOWN, &TopicWindow::wmLButtonDown),
        onMessage(WM_KEYDOWN, &TopicWindow::wmKeyDown),
    };
    return table;
}

bool TopicWindow::open(const std::string& title, Rect rect, Hwnd owner, std::string name) {
    name_ = std::move(name);
    if (!create(WindowSpec{.className = className_,
                           .title = title,
                           .style = WS_OVERLAPPEDWINDOW | WS_VSCROLL,
                           .rect = rect,
                           .owner = owner,
                           .visible = !name_.empty()}))
        return false;
    setScroller(Scroller(1, 1, 0, 0));
    return true;
}

void TopicWindow::showTopic(int number, const TopicRecord& topic, std::vector<HotSpot> hotSpots) {
    showPage(TopicPage{.number = number, .record = topic, .title = topic.Title},
             std::move(hotSpots));
}

void TopicWindow::showPage(TopicPage page, std::vector<HotSpot> hotSpots) {
    view_.show(std::move(page));
    hotSpots_ = view_.hasText() ? std::vector<HotSpot>{} : std::move(hotSpots);
    hotSpotPlaces_.clear();
    status_.clear();
    if (Scroller* s = scroller(); s != nullptr && s->scrollTo(0, 0))
        scrollerChanged();
    invalidate();
}

void TopicWindow::setHotSpotColours(const HotSpotColours& colours) {
    colours_ = colours;
    view_.setColours(colours);
    invalidate();
}

std::optional<int> TopicWindow::shownNumber() const {
    return view_.showing() ? std::optional<int>(view_.page().number) : std::nullopt;
}

std::optional<TopicRecord> TopicWindow::shownTopic() const {
    return view_.showing() ? std::optional<TopicRecord>(view_.page().record) : std::nullopt;
}

const TopicPage* TopicWindow::shownPage() const {
    return view_.showing() ? &view_.page() : nullptr;
}

void TopicWindow::setStatus(std::string status) {
    status_ = std::move(status);
    invalidate();
}

void TopicWindow::commandNotHandled(int id, const Message&) {
    if (links_ != nullptr)
        links_->command(id);
}

// ---- painting ------------------------------------------------------------------

void TopicWindow::paint(PaintContext& context, Rect) {
    if (view_.hasText())
        paintText(context);
    else
        paintPlain(context);
}

void TopicWindow::paintPlain(PaintContext& context) {
    const int line = context.lineHeight() + 4;
    int y = topMargin_ + 8;
    auto draw = [&](const std::string& text) {
        context.drawText({kLeft, y}, text);
        y += line;
    };
    if (view_.showing()) {
        draw(view_.page().record.Title);
        draw("Context: " + view_.page().record.ContextString);
        draw("Topic " + std::to_string(view_.page().number));
    }
    hotSpotPlaces_.clear();
    const Color plain = context.textColor();
    for (const HotSpot& spot : hotSpots_) {
        const bool popup = spot.kind == HotSpotKind::popup;
        const std::string label = popup ? "Part of: " : "  ";
        context.drawText({kLeft, y}, label);
        const int x = kLeft + context.textWidth(label);
        context.setTextColor(colours_.of(spot.kind));
        context.drawText({x, y}, spot.text);
        context.setTextColor(plain);
        hotSpotPlaces_.push_back(Rect{x, y, x + context.textWidth(spot.text), y + line});
        y += line;
    }
    if (!status_.empty())
        draw(status_);
    fitScroller(0, 1);
}

// The text scrolls under the top margin and the region, which are drawn over
// it; the region's text on its band, cell by cell.
void TopicWindow::paintText(PaintContext& context) {
    const Rect client = clientRect();
    view_.layOut(context, std::max(1, client.width() - 2 * kLeft), true);
    const int statusHeight = status_.empty() ? 0 : context.lineHeight() + 6;
    const bool region = !view_.region().pieces.empty();
    bodyTop_ = topMargin_ + (region ? view_.region().height + 2 * kRegionPad + 1 : 0);
    bodyBottom_ = std::max(bodyTop_ + 1, client.bottom - statusHeight);
    fitScroller(view_.body().height + 2 * kLeft, bodyBottom_ - bodyTop_);

    const int scrolled = scroller()->y();
    DrawTopicLayout(context, view_.body(), {kLeft, bodyTop_ + kLeft - scrolled}, bodyTop_,
                    bodyBottom_);
    if (scrolled > 0)
        context.fillRect({0, 0, client.right, bodyTop_}, context.systemColor(SystemColor::window));
    if (region) {
        context.fillRect({0, topMargin_, client.right, bodyTop_ - 1}, kRegionColour);
        context.fillRect({0, bodyTop_ - 1, client.right, bodyTop_}, kRuleColour);
        regionOrigin_ = {kLeft, topMargin_ + kRegionPad};
        DrawTopicLayout(context, view_.region(), regionOrigin_, topMargin_, bodyTop_,
                        kRegionColour);
    }
    if (statusHeight > 0) {
        context.fillRect({0, bodyBottom_, client.right, client.bottom}, kStatusColour);
        context.setBackgroundColor(kStatusColour);
        context.setTextColor(context.systemColor(SystemColor::windowText));
        context.drawText({kLeft, bodyBottom_ + 3}, status_);
        context.setBackgroundColor(context.systemColor(SystemColor::window));
    }
}

// Scrolls by pixels: the range is what does not fit, a page what does less a line.
void TopicWindow::fitScroller(int contentHeight, int visible) {
    Scroller* s = scroller();
    if (s == nullptr)
        return;
    const int range = std::max(0, contentHeight - visible);
    s->setLineSize(1, kLineStep);
    s->setPageSize(1, std::max(kLineStep, visible - kLineStep));
    if (s->yRange() != range || s->xRange() != 0) {
        s->setRange(0, range);
        scrollerChanged();
    }
}

// ---- input ----------------------------------------------------------------------

MessageResult TopicWindow::wmLButtonDown(const Message& m) {
    if (links_ != nullptr && links_->clickedInTopic())
        return {};
    const Point at{loWord(m.lparam), hiWord(m.lparam)};
    if (view_.hasText())
        chooseTextHotSpot(at);
    else
        choosePlainHotSpot(at);
    return {};
}

void TopicWindow::choosePlainHotSpot(Point at) {
    for (std::size_t i = 0; i < hotSpotPlaces_.size() && i < hotSpots_.size(); ++i)
        if (holds(hotSpotPlaces_[i], at) && chosen_) {
            const HotSpot chosen = hotSpots_[i]; // the handler may show another topic
            chosen_(chosen);
            return;
        }
}

void TopicWindow::chooseTextHotSpot(Point at) {
    std::optional<helpsource::Link> link;
    if (at.y >= topMargin_ && at.y < bodyTop_)
        link = view_.region().linkAt({at.x - regionOrigin_.x, at.y - regionOrigin_.y});
    else if (at.y >= bodyTop_ && at.y < bodyBottom_)
        link = view_.body().linkAt({at.x - kLeft, at.y - bodyTop_ - kLeft + scroller()->y()});
    if (!link || links_ == nullptr)
        return;
    const Rect outer = windowRect();
    links_->follow(*link, name_,
                   {outer.left + kClientCorner.x + at.x, outer.top + kClientCorner.y + at.y});
}

MessageResult TopicWindow::wmKeyDown(const Message& m) {
    static constexpr std::pair<std::uint16_t, int> kScrollKeys[] = {
        {VK_UP, SB_LINEUP},     {VK_DOWN, SB_LINEDOWN}, {VK_PRIOR, SB_PAGEUP},
        {VK_NEXT, SB_PAGEDOWN}, {VK_HOME, SB_TOP},      {VK_END, SB_BOTTOM},
    };
    for (const auto& [key, code] : kScrollKeys)
        if (m.wparam == key)
            scrollBy(ScrollAxis::vertical, code, 0);
    return {};
}

} // namespace pathwise::winhelp
