// pathwise: the tracker. Its command line is "winword", "wfwgoto",
// "minimise" or a help file name for the help viewer to start with.
//
// Under a display it is a real window; with PATHWISE_HOST=headless it runs
// without one, driven through the desktop's automation.

#include "helplink/HelpWindows.h"
#include "outline/EntryStep.h"
#include "outline/HostPictures.h"
#include "outline/LibraryImports.h"
#include "outline/TTrackerApp.h"
#include "qt/ChooseHost.h"
#include "window/Application.h"
#include "window/MessageBox.h"
#include "window/Messages.h"

#include <cstdio>
#include <string>

using namespace pathwise;
using namespace pathwise::tracker;

namespace {

constexpr int kNoLibrary = 3;

std::string CommandLine(int argc, char** argv) {
    std::string line;
    for (int i = 1; i < argc; ++i) {
        if (!line.empty())
            line += ' ';
        line += argv[i];
    }
    return line;
}

// Step 5 of the entry: a secondary help window that is active is closed
// instead of starting the tracker.
bool ClosedActiveSecondary(window::Application& app) {
    const window::Hwnd secondary = FindHelpWindow(app, HelpWindow::secondary);
    if (secondary == 0 || app.desktop().activeWindow() != secondary)
        return false;
    (void)app.desktop().destroyWindow(secondary);
    return true;
}

int RunTracker(window::Application& app, const std::string& commandLine) {
    TrackerState state{.Modes = ReadStartModes(commandLine)};
    const int show = state.Modes.MinimiseMode ? window::SW_MINIMIZE : window::SW_SHOWNORMAL;
    if (HandOverToRunningTracker(app, state.Modes))
        return 1;
    StartViewerIfNeeded(app, commandLine, state);
    state.FirstActivation = true;
    if (ClosedActiveSecondary(app))
        return 0;
    TTrackerApp tracker(app, state, show);
    if (!tracker.InitInstance()) {
        std::fprintf(stderr, "pathwise: cannot create the outline window\n");
        return 1;
    }
    return tracker.Run();
}

} // namespace

int main(int argc, char** argv) {
    const std::string commandLine = CommandLine(argc, argv);
    auto host = qt::chooseHost(argc, argv);
    RegisterPictures(*host);
    auto app = window::Application::start("PATHWISE", std::move(host));
    if (!app) {
        std::fprintf(stderr, "pathwise: cannot reach the desktop\n");
        return 1;
    }
    app->nameProgram(TTrackerApp::Name);
    std::string error;
    if (!BindLodestar(error)) {
        std::fprintf(stderr, "pathwise: %s\n", error.c_str());
        window::messageBox(*app, 0, "Cannot load the LODESTAR library", "Pathwise", window::MB_OK);
        return kNoLibrary;
    }
    return RunTracker(*app, commandLine);
}
