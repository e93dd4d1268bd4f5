#include "qt/ScrollBarBinding.h"

#include "qt/ScrollCode.h"
#include "window/Window.h"

#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

namespace pathwise::qt {

using namespace pathwise::window;

ScrollBarBinding::ScrollBarBinding(QScrollBar& bar, Window& window, ScrollAxis axis)
    : bar_(bar), window_(window), axis_(axis) {
    actions_ = QObject::connect(&bar, &QAbstractSlider::actionTriggered, &bar,
                                [this](int action) { onAction(action); });
    releases_ =
        QObject::connect(&bar, &QAbstractSlider::sliderReleased, &bar, [this] { onReleased(); });
}

ScrollBarBinding::~ScrollBarBinding() {
    QObject::disconnect(actions_);
    QObject::disconnect(releases_);
}

ScrollBarBinding::State ScrollBarBinding::state() const {
    const Scroller* scroller = window_.scroller();
    if (scroller == nullptr)
        return {};
    if (axis_ == ScrollAxis::vertical)
        return {scroller->yRange(), scroller->yPage(), scroller->y()};
    return {scroller->xRange(), scroller->xPage(), scroller->x()};
}

void ScrollBarBinding::update() {
    const State now = state();
    const QSignalBlocker quiet(&bar_);
    bar_.setRange(0, std::max(0, now.range));
    bar_.setPageStep(std::max(1, now.page));
    bar_.setSingleStep(1);
    bar_.setValue(now.position);
    bar_.setEnabled(now.range > 0);
}

void ScrollBarBinding::onAction(int action) {
    const auto code = scrollCodeFor(action);
    if (!code)
        return;
    send(*code, bar_.sliderPosition());
    // Qt would now move the thumb by itself; it goes where the window scrolled.
    bar_.setSliderPosition(state().position);
}

void ScrollBarBinding::onReleased() {
    send(SB_THUMBPOSITION, bar_.sliderPosition());
    send(SB_ENDSCROLL, 0);
    update();
}

void ScrollBarBinding::send(int code, int position) {
    const MessageId msg = axis_ == ScrollAxis::vertical ? WM_VSCROLL : WM_HSCROLL;
    window_.handle(msg, static_cast<std::uint32_t>(code), makeLong(position, 0));
}

} // namespace pathwise::qt
