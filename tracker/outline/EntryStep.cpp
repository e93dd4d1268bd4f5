#include "outline/EntryStep.h"

#include "TrackerCommands.h"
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
        (void)app.post(running, WM_COMMAND, cmd::Resynchronise);
    }
    return true;
}

void StartViewerIfNeeded(Application& app, const std::string& commandLine, TrackerState& state) {
    const auto& lodestar = Lodestar();
    if (lodestar.MONITORSELECT == nullptr || lodestar.MONITORSELECT(0) != -1)
        return;
    if (commandLine.empty()) {
        messageBox(app, 0, kNoHelpFileText, kNoHelpFileCaption, MB_OK);
        state.NoHelpFileTold = true;
        return;
    }
    // The start returns once the viewer waits for input: it has registered the
    // file with the library by then, so the first command 50 finds it.
    if (winExec("WinHelp " + commandLine, SW_SHOWNORMAL) <= 31) {
        messageBox(app, 0, "Cannot start the help viewer (WinHelp)", kNoHelpFileCaption, MB_OK);
        state.NoHelpFileTold = true;
    }
}

} // namespace pathwise::tracker
