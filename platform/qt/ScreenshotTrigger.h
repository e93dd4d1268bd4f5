#pragma once

// A picture of a program's windows, for documentation and for looking at a
// window made under a virtual display: when PATHWISE_SCREENSHOT names a PNG
// file, the first painted top-level window (under X the whole screen) is saved
// there shortly after its first paint. The file appears whole (written aside
// under a name of the program's own, then renamed), so a script can wait for it.

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>

namespace pathwise::qt {

class ScreenshotTrigger {
public:
    // The picture the environment asks this program for; nothing when none.
    // The request is taken out of the environment, so a program this one
    // starts makes no picture of its own over it.
    [[nodiscard]] static std::optional<QString> takeRequest();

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
