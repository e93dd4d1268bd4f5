#include "qt/ScrollBarControlBinding.h"

#include "qt/ScrollCode.h"
#include "window/Automation.h"
#include "window/ScrollBarWindow.h"

#include <QScrollBar>
#include <algorithm>

namespace pathwise::qt {

using namespace pathwise::window;

namespace {

// A thumb a tenth of the bar long.
constexpr int kPagesPerRange = 10;

} // namespace

ScrollBarControlBinding::ScrollBarControlBinding(ScrollBarWindow& window, QScrollBar& bar)
    : ControlBinding(window, bar), control_(window), bar_(bar) {
    bar.setFocusPolicy((window.style() & WS_TABSTOP) != 0 ? Qt::StrongFocus : Qt::NoFocus);
    bar.setSingleStep(1);
    QObject::connect(&bar, &QAbstractSlider::actionTriggered, this,
                     [this](int action) { onAction(action); });
    QObject::connect(&bar, &QAbstractSlider::sliderReleased, this, [this] { onReleased(); });
}

void ScrollBarControlBinding::showModel() {
    const ScrollBar& model = control_.bar();
    if (bar_.minimum() != model.minimum() || bar_.maximum() != model.maximum()) {
        bar_.setRange(model.minimum(), model.maximum());
        bar_.setPageStep(std::max(1, (model.maximum() - model.minimum()) / kPagesPerRange));
    }
    if (!bar_.isSliderDown() && bar_.value() != model.position())
        bar_.setValue(model.position());
}

void ScrollBarControlBinding::onAction(int action) {
    const auto code = scrollCodeFor(action);
    if (!code)
        return;
    if (!sendUserAction(AM_SCROLL, static_cast<std::uint32_t>(*code), bar_.sliderPosition()))
        return;
    if (*code != SB_THUMBTRACK) // Qt would now move the thumb; it goes where the control is
        bar_.setSliderPosition(control_.bar().position());
}

void ScrollBarControlBinding::onReleased() {
    if (!sendUserAction(AM_SCROLL, SB_THUMBPOSITION, bar_.sliderPosition()))
        return;
    if (!sendUserAction(AM_SCROLL, SB_ENDSCROLL, 0))
        return;
    refresh();
}

} // namespace pathwise::qt
