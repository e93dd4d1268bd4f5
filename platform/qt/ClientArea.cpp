#include "qt/ClientArea.h"

#include "qt/KeyTranslation.h"
#include "qt/MouseTranslation.h"
#include "qt/QtPaintContext.h"
#include "window/Application.h"
#include "window/Window.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

namespace pathwise::qt {

using namespace pathwise::window;

namespace {

// Lines one notch of the wheel scrolls.
constexpr int kWheelLines = 3;

} // namespace

ClientArea::ClientArea(Window& window, const BitmapRegistry& bitmaps, QWidget* parent)
    : QWidget(parent), window_(&window), bitmaps_(bitmaps) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setMinimumSize(0, 0);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void ClientArea::holdDialog() {
    dialog_ = true;
    setFocusPolicy(Qt::ClickFocus);
}

bool ClientArea::focusNextPrevChild(bool next) {
    return dialog_ && QWidget::focusNextPrevChild(next);
}

void ClientArea::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    const Color background = defaultSystemColor(SystemColor::window);
    if (dialog_)
        painter.fillRect(area, palette().color(QPalette::Window));
    else
        painter.fillRect(area, QColor(background.red(), background.green(), background.blue()));
    if (window_ == nullptr)
        return;
    QtPaintContext context(painter, bitmaps_);
    window_->paint(context, Rect{area.left(), area.top(), area.right() + 1, area.bottom() + 1});
}

void ClientArea::resizeEvent(QResizeEvent*) {
    if (window_ != nullptr && !window()->isMinimized())
        window_->setClientSize(Size{width(), height()});
}

void ClientArea::mousePressEvent(QMouseEvent* event) {
    sendMouse(MouseAction::press, *event);
}

void ClientArea::mouseReleaseEvent(QMouseEvent* event) {
    sendMouse(MouseAction::release, *event);
}

void ClientArea::mouseDoubleClickEvent(QMouseEvent* event) {
    sendMouse(MouseAction::doubleClick, *event);
}

void ClientArea::mouseMoveEvent(QMouseEvent* event) {
    sendMouse(MouseAction::move, *event);
}

void ClientArea::sendMouse(MouseAction action, QMouseEvent& event) {
    if (window_ == nullptr)
        return;
    if (auto message = mouseMessageFor(window_->hwnd(), action, event))
        window_->handle(*message);
    event.accept();
}

void ClientArea::wheelEvent(QWheelEvent* event) {
    if (window_ == nullptr)
        return;
    const QPoint steps = event->angleDelta() / 120;
    const auto scroll = [this](MessageId msg, int notches) {
        const int code = notches > 0 ? SB_LINEUP : SB_LINEDOWN;
        for (int i = 0; i < kWheelLines * std::abs(notches) && window_ != nullptr; ++i)
            window_->handle(msg, static_cast<std::uint32_t>(code), 0);
    };
    scroll(WM_VSCROLL, steps.y());
    scroll(WM_HSCROLL, steps.x());
    event->accept();
}

void ClientArea::keyPressEvent(QKeyEvent* event) {
    const auto key = translateKey(*event);
    if (window_ == nullptr || !key) {
        QWidget::keyPressEvent(event);
        return;
    }
    window_->app().deliverKey(*window_, *key);
    event->accept();
}

void ClientArea::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (window_ != nullptr && window_->exists())
        (void)window_->app().desktop().setFocus(window_->hwnd());
}

} // namespace pathwise::qt
