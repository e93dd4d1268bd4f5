#include "qt/ControlBinding.h"

#include "window/ControlWindow.h"

#include <QSignalBlocker>

namespace pathwise::qt {

using namespace pathwise::window;

ControlBinding::ControlBinding(ControlWindow& window, QWidget& widget)
    : QObject(&widget), window_(&window), widget_(widget) {}

void ControlBinding::refresh() {
    if (window_ == nullptr || !window_->exists())
        return;
    const QSignalBlocker quiet(&widget_);
    showGeometry();
    if (widget_.isEnabled() != window_->model().enabled())
        widget_.setEnabled(window_->model().enabled());
    showModel();
    if (widget_.isHidden() == window_->visible())
        widget_.setVisible(window_->visible());
}

void ControlBinding::showGeometry() {
    const Rect r = window_->windowRect();
    const QRect wanted(r.left, r.top, r.width(), r.height());
    if (widget_.geometry() != wanted)
        widget_.setGeometry(wanted);
}

void ControlBinding::release() {
    window_ = nullptr;
    done_ = nullptr;
    widget_.hide();
    widget_.deleteLater();
}

bool ControlBinding::sendUserAction(MessageId msg, std::uint32_t wparam, std::int32_t lparam,
                                    std::string text) {
    if (window_ == nullptr || !window_->exists())
        return false;
    (void)window_->handle(Message{window_->hwnd(), msg, wparam, lparam, std::move(text)});
    if (window_ == nullptr)
        return false;
    const UserActionDone done = done_; // it may end this binding's control
    if (done)
        done();
    return window_ != nullptr;
}

} // namespace pathwise::qt
