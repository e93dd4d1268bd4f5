// wingif: the image viewer, started as "WINGIF FILE". It shows one picture
// (PNG, JPEG, GIF or BMP) in a window of class "WinGIF" and magnifies it on
// the commands of the library's control bar.

#include "ImageViewerWindow.h"
#include "qt/ChooseHost.h"
#include "window/Application.h"

#include <cstdio>

using namespace pathwise;

int main(int argc, char** argv) {
    auto app = window::Application::start("WINGIF", qt::chooseHost(argc, argv));
    if (!app) {
        std::fprintf(stderr, "wingif: cannot reach the desktop\n");
        return 1;
    }
    wingif::ImageViewerWindow viewer(*app);
    if (!viewer.Open(argc > 1 ? argv[1] : "")) {
        std::fprintf(stderr, "wingif: cannot make its window\n");
        return 1;
    }
    app->setMainWindow(&viewer);
    return app->run();
}
