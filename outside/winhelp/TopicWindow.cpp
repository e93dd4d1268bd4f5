#include "TopicWindow.h"

#include "window/PaintContext.h"

namespace pathwise::winhelp {

using namespace window;

namespace {

constexpr int kLeft = 8;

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

void TopicWindow::showTopic(int number, const TopicRecord& topic) {
    shown_ = Shown{number, topic};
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
    if (!status_.empty())
        draw(status_);
}

} // namespace pathwise::winhelp
