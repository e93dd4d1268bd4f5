// The four display switches. Each keeps its state in the check mark of its
// item in the "&Display" popup; an item the popup does not have counts as
// ticked, so its command always switches off.

#include "outline/LibraryImports.h"
#include "outline/TOutlineWindow.h"
#include "profile/WinIni.h"
#include "window/Application.h"

namespace pathwise::tracker {

using namespace window;

namespace {

constexpr std::size_t kDisplayPopup = 1; // the second item of every outline menu bar

} // namespace

Menu* TOutlineWindow::DisplayMenu() {
    return menu() != nullptr ? menu()->popupAt(kDisplayPopup) : nullptr;
}

bool TOutlineWindow::IsTicked(int command) {
    const Menu* display = DisplayMenu();
    const auto state = display != nullptr ? display->itemState(command) : std::nullopt;
    return !state || state->checked;
}

void TOutlineWindow::SetTick(int command, bool ticked) {
    if (Menu* display = DisplayMenu(); display != nullptr && display->checkItem(command, ticked))
        menuChanged();
}

void TOutlineWindow::InvalidateResults() {
    if (ResultsWindow != 0 && app().desktop().isWindow(ResultsWindow))
        (void)app().desktop().invalidate(ResultsWindow);
}

void TOutlineWindow::FocusTracker(bool keepFocus) {
    if (const auto& lodestar = Lodestar(); lodestar.FOCUSTRACKER)
        lodestar.FOCUSTRACKER(keepFocus ? 1 : 0);
}

void TOutlineWindow::HandOverTopic(TopicNumber topic) {
    const std::string context = project_.Table.Topics[topic].ContextString;
    const auto& lodestar = Lodestar();
    if (!lodestar.SETTOPICNUM || !lodestar.SIGNALDLL)
        return;
    lodestar.SETTOPICNUM(context.c_str());
    lodestar.SIGNALDLL(1);
}

// Command 11: the library gives the outline the focus back after each topic
// the viewer shows. Picking cross references has no such state.
void TOutlineWindow::CmKeepFocus() {
    if (modes_.CrossRefMode)
        return;
    KeepFocus = !IsTicked(11);
    FocusTracker(KeepFocus);
    SetTick(11, KeepFocus);
}

// Command 22: context strings before the titles.
void TOutlineWindow::CmShowContext() {
    ShowContext = !IsTicked(22);
    SetTick(22, ShowContext);
    invalidate();
    InvalidateResults();
}

// Command 143: the project's colours or the system's; kept in WIN.INI.
void TOutlineWindow::CmUseColours() {
    const bool use = !IsTicked(143);
    project_.Display.UseColours = use ? 1 : 0;
    SetTick(143, use);
    profile::writeProfileString("LODESTAR", "UseColours", use ? "1" : "0");
    invalidate();
    InvalidateResults();
}

// Command 24: above every other window or back among them, without moving.
// The results window's item shows the same mark; only the outline moves.
void TOutlineWindow::CmTopMost() {
    const bool topMost = !IsTicked(24);
    setTopMost(topMost);
    SetTick(24, topMost);
    Window* results = ResultsWindow != 0 ? app().find(ResultsWindow) : nullptr;
    if (results != nullptr && results->menu() != nullptr && results->menu()->checkItem(24, topMost))
        results->menuChanged();
}

} // namespace pathwise::tracker
