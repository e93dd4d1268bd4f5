#include "qt/InputWait.h"

#include "window/Application.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>
#include <memory>

namespace pathwise::qt {

using namespace std::chrono_literals;

void waitForQtInput(window::Application& app, std::chrono::milliseconds limit) {
    if (limit <= 0ms || app.desktop().hasUnrouted()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        (void)app.takeDesktopEvents(0ms);
        return;
    }
    std::unique_ptr<QSocketNotifier> desktop;
    if (const int fd = app.desktop().fd(); fd >= 0) {
        desktop = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        QSocketNotifier* notifier = desktop.get();
        QObject::connect(notifier, &QSocketNotifier::activated, notifier, [&app, notifier] {
            notifier->setEnabled(false);
            (void)app.takeDesktopEvents(0ms);
        });
    }
    QTimer limitTimer; // only wakes the loop up when nothing else does
    limitTimer.setSingleShot(true);
    limitTimer.start(limit);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace pathwise::qt
