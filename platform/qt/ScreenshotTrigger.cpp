#include "qt/ScreenshotTrigger.h"

#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdlib>

namespace pathwise::qt {

namespace {

// Long enough for the first paints and the window system to settle.
constexpr int kDelayMs = 700;

QPixmap picture(QWidget& widget) {
    QScreen* screen = widget.screen();
    if (QGuiApplication::platformName() == QLatin1String("xcb") && screen != nullptr)
        return screen->grabWindow(0);
    return widget.grab();
}

} // namespace

std::optional<QString> ScreenshotTrigger::requestedPath() {
    const char* path = std::getenv("PATHWISE_SCREENSHOT");
    if (path == nullptr || *path == '\0')
        return std::nullopt;
    return QString::fromLocal8Bit(path);
}

ScreenshotTrigger::ScreenshotTrigger(QString path)
    : path_(std::move(path)), timer_(std::make_unique<QTimer>()) {
    timer_->setSingleShot(true);
    QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] { save(); });
}

void ScreenshotTrigger::painted(QWidget& topLevel) {
    if (done_ || widget_)
        return;
    widget_ = &topLevel;
    // PATHWISE_SCREENSHOT_DELAY_MS leaves a script time to act in the window first.
    const char* delay = std::getenv("PATHWISE_SCREENSHOT_DELAY_MS");
    const int ms = delay != nullptr ? std::atoi(delay) : 0;
    timer_->start(ms > 0 ? ms : kDelayMs);
}

void ScreenshotTrigger::save() {
    done_ = true;
    if (!widget_)
        return;
    const QString aside = path_ + QStringLiteral(".part.png");
    if (!picture(*widget_).save(aside, "PNG"))
        return;
    QFile::remove(path_);
    QFile::rename(aside, path_);
}

} // namespace pathwise::qt
