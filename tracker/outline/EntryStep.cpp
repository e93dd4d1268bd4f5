#include "outline/EntryStep.h"

#include "outline/LibraryImports.h"
#include "outline/TOutlineWindow.h"
#include "window/Application.h"
#include "window/MessageBox.h"
#include "window/Messages.h"
#include "window/ProgramStart.h"

#include <algorithm>
#include <cctype>

namespace pathwise::tracker {

using namespace window;

namespace {

std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

StartModes ReadStartModes(const std::string& commandLine) {
    const std::string line = Lowered(commandLine);
    StartModes modes;
    modes.CrossRefMode = line == "winword";
    modes.GoToMode = line == "wfwgoto";
    modes.MinimiseMode = line == "minimise";
    return modes;
}

bool HandOverToRunningTracker(Application& app, const StartModes& modes) {
    if (app.desktop().moduleUsage("PATHWISE") < 2)
        return false;
    const Hwnd running = app.desktop().findWindow(kOutlineClass);
    if (running != 0 && !modes.companion()) {
        if (!modes.MinimiseMode) {
            (void)app.desktop().showWindow(running, desktop::ShowCommand::Restore);
            (void)app.desktop().setFocus(running);
        }
        (void)app.post(running, WM_COMMAND, 50);
    }
    return true;
}

void StartViewerIfNeeded(Application& app, const std::string& commandLine) {
    const auto& lodestar = Lodestar();
    if (lodestar.MONITORSELECT == nullptr || lodestar.MONITORSELECT(0) != -1)
        return;
    if (commandLine.empty()) {
        messageBox(app, 0, "No help file to load", "Pathwise", MB_OK);
        return;
    }
    (void)winExec("WinHelp " + commandLine, SW_SHOWNORMAL);
}

} // namespace pathwise::tracker
