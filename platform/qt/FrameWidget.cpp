#include "qt/FrameWidget.h"

#include "qt/BitmapRegistry.h"
#include "qt/ClientArea.h"
#include "qt/MenuBarBuilder.h"
#include "qt/QtText.h"
#include "qt/ScrollBarBinding.h"
#include "window/Application.h"
#include "window/Window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QIcon>
#include <QMenuBar>
#include <QPixmap>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace pathwise::qt {

using namespace pathwise::window;

namespace {

QScrollBar* makeBar(Qt::Orientation orientation, QWidget* parent) {
    auto* bar = new QScrollBar(orientation, parent);
    bar->setFocusPolicy(Qt::NoFocus);
    return bar;
}

} // namespace

FrameWidget::FrameWidget(Window& window, const BitmapRegistry& bitmaps)
    : window_(&window), layout_(new QVBoxLayout(this)),
      client_(new ClientArea(window, bitmaps, this)), vertical_(makeBar(Qt::Vertical, this)),
      horizontal_(makeBar(Qt::Horizontal, this)) {
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(client_, 0, 0);
    grid->addWidget(vertical_, 0, 1);
    grid->addWidget(horizontal_, 1, 0);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    layout_->addLayout(grid);
    vertical_->setVisible((window.style() & WS_VSCROLL) != 0);
    horizontal_->setVisible((window.style() & WS_HSCROLL) != 0);
    verticalBinding_ = std::make_unique<ScrollBarBinding>(*vertical_, window, ScrollAxis::vertical);
    horizontalBinding_ =
        std::make_unique<ScrollBarBinding>(*horizontal_, window, ScrollAxis::horizontal);
    setFocusProxy(client_);
    setAttribute(Qt::WA_QuitOnClose, false);
    if (const QImage* icon = bitmaps.find(window.icon()); icon != nullptr)
        setWindowIcon(QIcon(QPixmap::fromImage(*icon)));
}

FrameWidget::~FrameWidget() = default;

void FrameWidget::detach() {
    window_ = nullptr;
    client_->detach();
    verticalBinding_.reset();
    horizontalBinding_.reset();
}

QMenuBar* FrameWidget::menuBar() const {
    return qobject_cast<QMenuBar*>(layout_->menuBar());
}

// ---- from the window to the frame -------------------------------------------------

void FrameWidget::showWindowState() {
    if (window_ == nullptr)
        return;
    showing_ = true;
    setWindowTitle(toQString(window_->title()));
    setEnabled(window_->enabled());
    showTopMost();
    showGeometry();
    showVisibility();
    showGeometry(); // a frame shown for the first time may have got its margins only now
    showing_ = false;
}

void FrameWidget::reveal() {
    if (revealed_)
        return;
    revealed_ = true;
    const QSize client = geometry().size(); // before the frame has margins
    showWindowState();
    if (dialog_ && geometry().size() != client)
        keepClientSize(client);
}

void FrameWidget::holdCaptionless() {
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
}

void FrameWidget::holdDialog() {
    dialog_ = true;
    setWindowFlag(Qt::Dialog, true);
    client_->holdDialog();
}

// A dialog's controls are laid out for its client size: the frame's margins,
// known once it is shown, are added around it instead of taken from it.
void FrameWidget::keepClientSize(QSize client) {
    const QMargins m = frameMargins();
    const Rect outer = window_->windowRect();
    window_->move(Rect{outer.left, outer.top, outer.left + client.width() + m.left() + m.right(),
                       outer.top + client.height() + m.top() + m.bottom()});
}

void FrameWidget::showTopMost() {
    const bool topMost = window_->topMost();
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) != topMost)
        setWindowFlag(Qt::WindowStaysOnTopHint, topMost); // hides the frame: shown again below
}

void FrameWidget::showGeometry() {
    const Rect outer = window_->windowRect();
    const QMargins m = frameMargins();
    const QRect inner(outer.left + m.left(), outer.top + m.top(),
                      std::max(1, outer.width() - m.left() - m.right()),
                      std::max(1, outer.height() - m.top() - m.bottom()));
    if (geometry() != inner)
        setGeometry(inner);
}

void FrameWidget::showVisibility() {
    if (!revealed_)
        return;
    if (!window_->visible())
        hide();
    else if (window_->minimised())
        showMinimized();
    else if (isMinimized() || isHidden())
        showNormal();
}

void FrameWidget::rebuildMenu() {
    QMenuBar* old = menuBar();
    QMenuBar* bar = nullptr;
    if (window_ != nullptr && window_->menu() != nullptr) {
        Window& window = *window_;
        Application& app = window.app();
        const Hwnd hwnd = window.hwnd();
        bar = buildMenuBar(*window.menu(), this, [&app, hwnd](int command) {
            app.post(hwnd, WM_COMMAND, static_cast<std::uint32_t>(command), 0);
        });
    }
    layout_->setMenuBar(bar);
    if (old != nullptr) {
        old->hide();
        old->deleteLater(); // it may be the one whose item was just chosen
    }
}

void FrameWidget::updateScrollBars() {
    if (verticalBinding_)
        verticalBinding_->update();
    if (horizontalBinding_)
        horizontalBinding_->update();
}

Size FrameWidget::clientSizeFor(const Rect& outer) const {
    const QMargins m = frameMargins();
    const int width = outer.width() - m.left() - m.right();
    int height = outer.height() - m.top() - m.bottom();
    int clientWidth = width;
    if (const QMenuBar* bar = menuBar()) {
        const int forWidth = bar->heightForWidth(width);
        height -= forWidth > 0 ? forWidth : bar->sizeHint().height();
    }
    if (!vertical_->isHidden())
        clientWidth -= vertical_->sizeHint().width();
    if (!horizontal_->isHidden())
        height -= horizontal_->sizeHint().height();
    return {std::max(0, clientWidth), std::max(0, height)};
}

QMargins FrameWidget::frameMargins() const {
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// ---- from the user to the window --------------------------------------------------

void FrameWidget::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    reportGeometry();
}

void FrameWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    reportGeometry();
}

void FrameWidget::reportGeometry() {
    if (window_ == nullptr || showing_ || isMinimized() || !isVisible())
        return;
    const QRect outer = frameGeometry();
    const Rect rect{outer.left(), outer.top(), outer.right() + 1, outer.bottom() + 1};
    if (rect != window_->windowRect())
        window_->move(rect);
}

void FrameWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        reportShowState();
    else if (event->type() == QEvent::ActivationChange)
        reportActivation();
}

void FrameWidget::reportShowState() {
    if (window_ == nullptr || showing_)
        return;
    if (isMinimized() && !window_->minimised())
        window_->show(SW_MINIMIZE);
    else if (!isMinimized() && window_->minimised())
        window_->show(SW_RESTORE);
}

void FrameWidget::reportActivation() {
    if (window_ == nullptr || !isActiveWindow() || !window_->exists())
        return;
    auto& desktop = window_->app().desktop();
    if (desktop.activeWindow() != window_->hwnd())
        (void)desktop.setActiveWindow(window_->hwnd());
}

void FrameWidget::closeEvent(QCloseEvent* event) {
    event->ignore(); // the window decides: WM_CLOSE destroys it when it may close
    if (window_ != nullptr)
        window_->app().post(window_->hwnd(), WM_CLOSE);
}

} // namespace pathwise::qt
