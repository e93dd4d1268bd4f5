#pragma once

// A picture of a program's windows, for documentation and for looking at a
// window made under a virtual display: when PATHWISE_SCREENSHOT names a PNG
// file, the first painted top-level window (under X the whole screen) is saved
// there shortly after its first paint. The file appears whole (written aside,
// then renamed), so a script can wait for it.

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>

namespace pathwise::qt {

class ScreenshotTrigger {
public:
    // Nothing when the environment asks for no picture.
    [[nodiscard]] static std::optional<QString> requestedPath();

    explicit ScreenshotTrigger(QString path);

    // A top-level was painted; the first one starts the countdown.
    void painted(QWidget& topLevel);
    [[nodiscard]] bool done() const { return done_; }

private:
    void save();

    QString path_;
    QPointer<QWidget> widget_;
    std::unique_ptr<QTimer> timer_;
    bool done_ = false;
};

} // namespace pathwise::qt
