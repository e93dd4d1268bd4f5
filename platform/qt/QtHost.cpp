#include "qt/QtHost.h"

#include "qt/ClientArea.h"
#include "qt/FrameWidget.h"
#include "qt/InputWait.h"
#include "qt/MessageBoxLook.h"
#include "qt/QtCommonDialogs.h"
#include "qt/ScreenshotTrigger.h"
#include "window/Application.h"
#include "window/Dialog.h"
#include "window/MessageBox.h"
#include "window/Window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFont>
#include <QFontMetrics>
#include <QScreen>

namespace pathwise::qt {

using namespace pathwise::window;

namespace {

// The template's font, or the application's when it names none; a face the
// system lacks gives Qt's nearest match in the same size.
QFont DialogQFont(const std::optional<DialogFont>& font) {
    if (!font)
        return QApplication::font();
    QFont chosen(QString::fromStdString(font->face));
    chosen.setPointSize(font->pointSize > 0 ? font->pointSize : QApplication::font().pointSize());
    return chosen;
}

} // namespace

QtHost::QtHost(int& argc, char** argv) {
    if (QApplication::instance() == nullptr)
        ownApplication_ = std::make_unique<QApplication>(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (auto path = ScreenshotTrigger::takeRequest())
        screenshot_ = std::make_unique<ScreenshotTrigger>(*path);
}

QtHost::~QtHost() {
    frames_.clear();
    screenshot_.reset();
}

FrameWidget* QtHost::frameOf(const Window& window) const {
    auto it = frames_.find(&window);
    return it == frames_.end() ? nullptr : it->second.get();
}

QWidget* QtHost::widgetOf(const Window& control) const {
    return controls_.widgetOf(control);
}

void QtHost::windowCreated(Window& window) {
    if (window.parent() != 0)
        createControl(window);
    else
        createFrame(window);
}

void QtHost::createFrame(Window& window) {
    reportScreen(window.app());
    auto frame = std::make_unique<FrameWidget>(window, bitmaps_);
    FrameWidget& shown = *frame;
    frames_[&window] = std::move(frame);
    if (const auto* dialog = dynamic_cast<const Dialog*>(&window)) {
        shown.holdDialog();
        // The controls and the dialog's own paint take the template's font.
        shown.clientArea().setFont(DialogQFont(dialog->dialogTemplate().font));
    } else if ((window.style() & WS_POPUP) != 0 && (window.style() & WS_CAPTION) == 0) {
        shown.holdCaptionless();
    }
    shown.rebuildMenu();
    shown.updateScrollBars();
    shown.showWindowState();
}

void QtHost::createControl(Window& control) {
    Window* parent = control.app().find(control.parent());
    FrameWidget* frame = parent != nullptr ? frameOf(*parent) : nullptr;
    if (frame == nullptr || !controls_.add(control, frame->clientArea()))
        return;
    QWidget* widget = controls_.widgetOf(control);
    const bool takesFocus = (control.style() & WS_TABSTOP) != 0 &&
                            widget->focusPolicy() != Qt::NoFocus &&
                            dynamic_cast<const Dialog*>(parent) != nullptr;
    if (takesFocus && frame->focusWidget() == nullptr)
        widget->setFocus(); // a dialog starts with its first control that takes Tab
}

void QtHost::windowDestroyed(Window& window) {
    controls_.remove(window);
    auto it = frames_.find(&window);
    if (it == frames_.end())
        return;
    std::unique_ptr<FrameWidget> frame = std::move(it->second);
    frames_.erase(it);
    frame->detach();
    frame->hide();
    // The frame's own event handler may be what destroyed the window.
    frame.release()->deleteLater();
}

void QtHost::windowChanged(Window& window) {
    if (FrameWidget* frame = frameOf(window))
        frame->showWindowState();
    else
        controls_.refresh(window);
}

void QtHost::windowActivated(Window& window) {
    if (FrameWidget* frame = frameOf(window); frame != nullptr && frame->isVisible()) {
        frame->raise();
        frame->activateWindow();
    }
}

void QtHost::menuChanged(Window& window) {
    if (FrameWidget* frame = frameOf(window))
        frame->rebuildMenu();
}

void QtHost::scrollerChanged(Window& window) {
    if (FrameWidget* frame = frameOf(window))
        frame->updateScrollBars();
}

void QtHost::paint(Window& window) {
    FrameWidget* frame = frameOf(window);
    if (frame == nullptr) {
        controls_.refresh(window);
        return;
    }
    if (!frame->revealed())
        revealFrame(window, *frame);
    frame->clientArea().update();
    if (screenshot_)
        screenshot_->painted(*frame);
}

void QtHost::revealFrame(Window& window, FrameWidget& frame) {
    if (auto* box = dynamic_cast<MessageBoxDialog*>(&window))
        dressMessageBox(*box, frame.clientArea(), dialogBaseUnits(std::nullopt));
    controls_.refreshAll();
    // The program made the window and then gave another of its windows the
    // focus (as adding a topic to the results does): it appears behind that
    // window without taking the focus, as on the old platform.
    if (dynamic_cast<Dialog*>(&window) == nullptr && focusStaysElsewhere(window))
        frame.setAttribute(Qt::WA_ShowWithoutActivating);
    frame.reveal();
}

bool QtHost::focusStaysElsewhere(Window& window) const {
    Application& app = window.app();
    const Hwnd focus = app.desktop().focus();
    if (focus == 0 || focus == window.hwnd())
        return false;
    const Window* holder = app.find(focus);
    return holder != nullptr && holder->parent() != window.hwnd();
}

Size QtHost::clientSizeFor(const Window& window) const {
    if (const FrameWidget* frame = frameOf(window))
        return frame->clientSizeFor(window.windowRect());
    const Rect outer = window.windowRect();
    return {outer.width(), outer.height()};
}

void QtHost::waitForInput(Application& app, std::chrono::milliseconds limit) {
    controls_.refreshAll(); // also what a program changed in a control's model directly
    waitForQtInput(app, limit);
}

void QtHost::drawNow(Application&) {
    controls_.refreshAll();
    // Paint and window-system events only: keys and clicks wait for the loop.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtHost::addPicture(const std::string& name, const std::filesystem::path& file) {
    if (bitmaps_.find(name) == nullptr)
        (void)bitmaps_.load(name, QString::fromStdString(file.string()));
}

void QtHost::addPictureBytes(const std::string& name, std::string_view bytes) {
    if (bitmaps_.find(name) != nullptr)
        return;
    QImage image;
    if (image.loadFromData(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()))))
        bitmaps_.add(name, std::move(image));
}

void QtHost::beep(Beep) {
    QApplication::beep();
}

DialogBaseUnits QtHost::dialogBaseUnits(const std::optional<DialogFont>& font) const {
    const QFontMetrics metrics(DialogQFont(font));
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int average = (metrics.horizontalAdvance(letters) / 26 + 1) / 2;
    return DialogBaseUnits{average, metrics.height()};
}

FrameWidget* QtHost::frameOf(Application& app, Hwnd hwnd) const {
    const Window* window = hwnd != 0 ? app.find(hwnd) : nullptr;
    return window != nullptr ? frameOf(*window) : nullptr;
}

OpenFileResult QtHost::openFileDialog(Application& app, const OpenFileRequest& request) {
    return showOpenFileDialog(app, request, frameOf(app, request.owner));
}

ColorResult QtHost::chooseColor(Application& app, const ColorRequest& request) {
    return showColorDialog(app, request, frameOf(app, request.owner));
}

void QtHost::programNamed(const std::string& name) {
    QGuiApplication::setApplicationDisplayName(QString::fromStdString(name));
}

void QtHost::attached(Application& app) {
    reportScreen(app);
}

void QtHost::reportScreen(Application& app) {
    if (screenReported_)
        return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect r = screen->geometry();
    (void)app.desktop().setScreenRect(
        desktop::Rect{r.left(), r.top(), r.right() + 1, r.bottom() + 1});
    screenReported_ = true;
}

} // namespace pathwise::qt
