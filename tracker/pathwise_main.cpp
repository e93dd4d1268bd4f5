// pathwise: the tracker. For now it opens the outline of the help project
// that belongs to the help file named on its command line:
//
//   pathwise PATH/TO/FILE.HLP
//
// Under a display it is a real window; with PATHWISE_HOST=headless it runs
// without one, driven through the desktop's automation.

#include "outline/HostPictures.h"
#include "outline/TOutlineWindow.h"
#include "project/LoadProject.h"
#include "qt/ChooseHost.h"
#include "resources/TrackerAccelerators.h"
#include "window/Application.h"

#include <cstdio>

using namespace pathwise;

int main(int argc, char** argv) {
    auto host = qt::chooseHost(argc, argv);
    tracker::RegisterPictures(*host);
    auto app = window::Application::start("PATHWISE", std::move(host));
    if (!app) {
        std::fprintf(stderr, "pathwise: cannot reach the desktop\n");
        return 1;
    }
    app->setAccelerators(*tracker::loadAccelerators("ACCELERATORS_1"));
    tracker::TOutlineWindow outline(*app, tracker::TheProject(), tracker::StartModes{});
    if (!outline.Create()) {
        std::fprintf(stderr, "pathwise: cannot create the outline window\n");
        return 1;
    }
    app->setMainWindow(&outline);
    outline.show(window::SW_SHOWNORMAL);
    if (argc > 1)
        tracker::LoadProject(outline, argv[1], false);
    return app->run();
}
