// Command 23: the display options dialog, and what the outline does when it
// ends; and the restart of the help viewer that gives it new colours.

#include "TrackerCommands.h"
#include "helplink/HelpWindows.h"
#include "helplink/OptionsDialog.h"
#include "outline/TOutlineWindow.h"
#include "profile/PrivateProfile.h"
#include "window/Application.h"

#include <chrono>

namespace pathwise::tracker {

using namespace window;

namespace {

// How long the viewer may take to close before it is asked for the topic
// again (a viewer still closing would take the request and then go).
constexpr std::chrono::milliseconds kHelpViewerCloseLimit{5000};

bool HelpViewerGone(Application& app) {
    for (const HelpWindow kind : {HelpWindow::main, HelpWindow::document, HelpWindow::secondary})
        if (FindHelpWindow(app, kind) != 0)
            return false;
    return true;
}

} // namespace

void TOutlineWindow::CmDisplayOptions() {
    OptionsDialog dialog(*this);
    if (dialog.execute() < 0)
        return; // never shown: nothing changed
    DisplaySettings& display = project_.Display;
    setVerticalScrollUnit(display.LineSpace);
    const std::string& file = project_.Files.SettingsFile;
    (void)state_.Settings.write("LODESTAR", "IndentPoints", std::to_string(display.IndentPoints),
                                file);
    (void)state_.Settings.write("LODESTAR", "LineSpace", std::to_string(display.LineSpace), file);
    invalidate();
    InvalidateResults();
}

// Closes the viewer's windows and shows the selected topic again, so that a
// new viewer starts and takes the colours of WIN.INI. In the companion modes
// Enter would hand the topic over or add it to the results, which setting
// colours must not do: there the topic is only shown.
void TOutlineWindow::RestartHelpViewer() {
    RunCommand(cmd::CloseMainHelp);
    RunCommand(cmd::CloseSecondary);
    app().yield();
    (void)app().runUntil([this] { return HelpViewerGone(app()); }, kHelpViewerCloseLimit);
    if (modes_.companion())
        ShowTopic(project_.Table.Selection);
    else
        RunCommand(cmd::ActivateSelection);
}

} // namespace pathwise::tracker
