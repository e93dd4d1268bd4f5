// The GUI tests share one QApplication; without a display they draw offscreen.

#include <QApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// The offscreen platform warns about window size hints it has no use for.
void quietHandler(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (!text.contains(QLatin1String("propagateSizeHints")))
        std::fprintf(stderr, "%s: %s\n", type == QtDebugMsg ? "debug" : "qt", qPrintable(text));
}

} // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(quietHandler);
    ::testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
