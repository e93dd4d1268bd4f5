#include "TopicWindow.h"

#include "window/PaintContext.h"

namespace pathwise::winhelp {

using namespace window;

namespace {

constexpr int kLeft = 8;

bool holds(const Rect& rect, Point at) {
    return at.x >= rect.left && at.x < rect.right && at.y >= rect.top && at.y < rect.bottom;
}

} // namespace

TopicWindow::TopicWindow(Application& app, std::string className, int topMargin)
    : Window(app), className_(std::move(className)), topMargin_(topMargin) {}

bool TopicWindow::open(const std::string& title, Rect rect, Hwnd owner) {
    return create(WindowSpec{.className = className_,
                             .title = title,
                             .style = WS_OVERLAPPEDWINDOW,
                             .rect = rect,
                             .owner = owner});
}

void TopicWindow::showTopic(int number, const TopicRecord& topic, std::vector<HotSpot> hotSpots) {
    shown_ = Shown{number, topic};
    hotSpots_ = std::move(hotSpots);
    status_.clear();
    invalidate();
}

std::optional<int> TopicWindow::shownNumber() const {
    return shown_ ? std::optional<int>(shown_->number) : std::nullopt;
}

std::optional<TopicRecord> TopicWindow::shownTopic() const {
    return shown_ ? std::optional<TopicRecord>(shown_->topic) : std::nullopt;
}

void TopicWindow::setStatus(std::string status) {
    status_ = std::move(status);
    invalidate();
}

void TopicWindow::paint(PaintContext& context, Rect) {
    const int line = context.lineHeight() + 4;
    int y = topMargin_ + 8;
    auto draw = [&](const std::string& text) {
        context.drawText({kLeft, y}, text);
        y += line;
    };
    if (shown_) {
        draw(shown_->topic.Title);
        draw("Context: " + shown_->topic.ContextString);
        draw("Topic " + std::to_string(shown_->number));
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
}

MessageResult TopicWindow::defaultHandling(const Message& m) {
    if (m.msg != WM_LBUTTONDOWN)
        return Window::defaultHandling(m);
    const Point at{loWord(m.lparam), hiWord(m.lparam)};
    for (std::size_t i = 0; i < hotSpotPlaces_.size() && i < hotSpots_.size(); ++i)
        if (holds(hotSpotPlaces_[i], at) && chosen_) {
            const HotSpot chosen = hotSpots_[i]; // the handler may show another topic
            chosen_(chosen);
            break;
        }
    return {};
}

} // namespace pathwise::winhelp
