// The four display switches. Each keeps its state in the check mark of its
// item in the "&Display" popup; an item the popup does not have counts as
// ticked, so its command always switches off.

#include "TrackerCommands.h"
#include "outline/TOutlineWindow.h"
#include "profile/WinIni.h"
#include "window/Application.h"

namespace pathwise::tracker {

using namespace window;

bool TOutlineWindow::IsTicked(int command) {
    return checkMark(command).value_or(true);
}

void TOutlineWindow::InvalidateResults() {
    if (ResultsWindow != 0 && app().desktop().isWindow(ResultsWindow))
        (void)app().desktop().invalidate(ResultsWindow);
}

// Command 11: the library gives the outline the focus back after each topic
// the viewer shows. Picking cross references has no such state.
void TOutlineWindow::CmKeepFocus() {
    if (modes_.CrossRefMode)
        return;
    KeepFocus = !IsTicked(cmd::KeepFocus);
    links_.FocusTracker(KeepFocus);
    setCheckMark(cmd::KeepFocus, KeepFocus);
}

// Command 22: context strings before the titles.
void TOutlineWindow::CmShowContext() {
    ShowContext = !IsTicked(cmd::ShowContext);
    setCheckMark(cmd::ShowContext, ShowContext);
    invalidate();
    InvalidateResults();
}

// Command 143: the project's colours or the system's; kept in WIN.INI.
void TOutlineWindow::CmUseColours() {
    const bool use = !IsTicked(cmd::UseColours);
    project_.Display.UseColours = use ? 1 : 0;
    setCheckMark(cmd::UseColours, use);
    (void)state_.Settings.write("LODESTAR", "UseColours", use ? "1" : "0");
    invalidate();
    InvalidateResults();
}

// Command 24: above every other window or back among them, without moving.
// The results window's item shows the same mark; only the outline moves.
void TOutlineWindow::CmTopMost() {
    const bool topMost = !IsTicked(cmd::TopMost);
    setTopMost(topMost);
    setCheckMark(cmd::TopMost, topMost);
    if (Window* results = ResultsWindow != 0 ? app().find(ResultsWindow) : nullptr)
        results->setCheckMark(cmd::TopMost, topMost);
}

} // namespace pathwise::tracker
