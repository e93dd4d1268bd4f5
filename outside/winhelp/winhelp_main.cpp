// winhelp: the help viewer, started as "WinHelp FILE". It shows the topics
// of help files as their help projects list them, answers the help call of
// other programs, and loads the help extension library LODESTAR.
//
// When a viewer already runs, the file goes to it and this one ends.
// "winhelp --check PROJECT.HPJ" lists a project's problems for its author,
// without a window or a desktop.

#include "HelpExtension.h"
#include "HelpFileLocator.h"
#include "HelpViewer.h"
#include "ProjectCheckCommand.h"
#include "qt/ChooseHost.h"
#include "window/Application.h"
#include "window/HelpRequest.h"

#include <cstdio>
#include <iostream>
#include <string_view>

using namespace pathwise;

namespace {

int handOver(window::Application& app, window::Hwnd running, const char* file) {
    const auto answer = app.send(running, window::WM_HELPREQUEST, window::HELP_CONTENTS, 0,
                                 window::encodeHelpRequest({file, {}}));
    return answer ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "--check") {
        if (argc != 3) {
            std::fprintf(stderr, "usage: winhelp --check PROJECT.HPJ\n");
            return 2;
        }
        return winhelp::CheckProject(argv[2], std::cout);
    }
    auto app = window::Application::start("WINHELP", qt::chooseHost(argc, argv));
    if (!app) {
        std::fprintf(stderr, "winhelp: cannot reach the desktop\n");
        return 1;
    }
    if (const auto running = app->desktop().findWindow(window::kHelpViewerClass))
        return argc > 1 ? handOver(*app, running, argv[1]) : 0;

    winhelp::HelpExtension extension(winhelp::LodestarPath());
    if (!extension.loaded())
        std::fprintf(stderr, "winhelp: without LODESTAR (%s)\n", extension.loadError().c_str());
    extension.start();

    winhelp::HelpViewer viewer(*app, extension, winhelp::MakeTopicPrinter(*app),
                               winhelp::SystemHelpFolders());
    if (!viewer.open()) {
        std::fprintf(stderr, "winhelp: cannot make its window\n");
        return 1;
    }
    app->setMainWindow(&viewer.mainWindow());
    viewer.startWith(argc > 1 ? std::optional<std::string>(argv[1]) : std::nullopt);
    return app->run();
}
