#include "qt/ScreenshotTrigger.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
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

std::optional<QString> ScreenshotTrigger::takeRequest() {
    const char* path = std::getenv("PATHWISE_SCREENSHOT");
    const QString request = path != nullptr ? QString::fromLocal8Bit(path) : QString();
    // The request is this program's: programs it starts do not inherit it.
    ::unsetenv("PATHWISE_SCREENSHOT");
    if (request.isEmpty())
        return std::nullopt;
    return request;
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
    // Written aside under a name of this program's own, then renamed over the
    // target in one step: the file is always a whole picture.
    const QString aside =
        path_ + QStringLiteral(".%1.part.png").arg(QCoreApplication::applicationPid());
    if (!picture(*widget_).save(aside, "PNG")) {
        QFile::remove(aside);
        return;
    }
    if (std::rename(QFile::encodeName(aside).constData(), QFile::encodeName(path_).constData()) !=
        0)
        QFile::remove(aside);
}

} // namespace pathwise::qt
