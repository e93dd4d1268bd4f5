// The sample window under the host the environment chooses.

#include "SampleDialog.h"
#include "SampleWindow.h"
#include "qt/ChooseHost.h"
#include "qt/FrameWidget.h"
#include "qt/QtHost.h"
#include "window/Application.h"

#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

using namespace pathwise;

// The node pictures: a filled box for a topic with children, a small dot for a leaf.
QImage nodePicture(bool open) {
    QImage image(14, 15, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    if (open) {
        painter.fillRect(2, 3, 10, 10, QColor(255, 200, 0));
        painter.drawRect(2, 3, 10, 10);
        painter.drawLine(5, 8, 9, 8);
    } else {
        painter.setBrush(QColor(0, 128, 128));
        painter.drawEllipse(4, 5, 6, 6);
    }
    return image;
}

// "--open-menu N" opens the N-th popup of the bar once the window is up, so
// that a picture shows the popup's items too.
void openMenuLater(qt::QtHost& host, const window::Window& window, int position) {
    QTimer::singleShot(250, [&host, &window, position] {
        const qt::FrameWidget* frame = host.frameOf(window);
        QMenuBar* bar = frame != nullptr ? frame->menuBar() : nullptr;
        if (bar != nullptr && position < bar->actions().size())
            bar->setActiveAction(bar->actions().at(position));
    });
}

int menuToOpen(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--open-menu") == 0)
            return std::atoi(argv[i + 1]);
    return -1;
}

bool hasOption(int argc, char** argv, const char* option) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], option) == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    auto host = qt::chooseHost(argc, argv);
    auto* qtHost = dynamic_cast<qt::QtHost*>(host.get());
    if (qtHost != nullptr) {
        qtHost->bitmaps().add("OpenLevel", nodePicture(true));
        qtHost->bitmaps().add("LeafNode", nodePicture(false));
    }
    auto app = window::Application::start("QTSAMPLE", std::move(host));
    if (!app) {
        std::fprintf(stderr, "sample: the desktop cannot be reached\n");
        return 1;
    }
    qt::sample::SampleWindow main(*app);
    main.setMenu(qt::sample::SampleWindow::sampleMenu());
    main.setScroller(window::Scroller(8, 18, 40, 10));
    const window::WindowSpec spec{
        .className = "QtSample",
        .title = "Pathwise - sample",
        .style = window::WS_OVERLAPPEDWINDOW | window::WS_VSCROLL | window::WS_HSCROLL,
        .rect = {40, 40, 440, 320},
    };
    if (!main.create(spec))
        return 1;
    app->setMainWindow(&main);
    if (const int position = menuToOpen(argc, argv); qtHost != nullptr && position >= 0)
        openMenuLater(*qtHost, main, position);
    // "--dialog" opens the display options dialog (modeless) beside the
    // window; "--about" shows the About message box.
    std::unique_ptr<qt::sample::SampleDialog> options;
    if (hasOption(argc, argv, "--dialog")) {
        options = std::make_unique<qt::sample::SampleDialog>(*app, main.hwnd());
        (void)options->createModeless();
    }
    if (hasOption(argc, argv, "--about"))
        app->post(main.hwnd(), window::WM_COMMAND, qt::sample::cmAbout);
    app->setAccelerators(window::AcceleratorTable{
        window::Accelerator::controlCharacter('Q', qt::sample::cmQuit),
        window::Accelerator::controlCharacter('F', qt::sample::cmKeepFocus),
    });
    return app->run();
}
