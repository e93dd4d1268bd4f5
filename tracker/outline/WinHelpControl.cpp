// The outline's hold on the help viewer: showing topics in its main and
// secondary windows, running macros, closing its windows, placing the
// outline beside it, the tracker's own help, and letting the help files go
// when the outline closes. Every call into the viewer goes through HelpLink
// on behalf of the outline window.

#include "TrackerCommands.h"
#include "WindowClasses.h"
#include "helplink/HelpLink.h"
#include "helplink/HelpWindows.h"
#include "outline/TOutlineWindow.h"
#include "window/Application.h"

namespace pathwise::tracker {

using namespace window;

namespace {

// The codes the word processor collects through the library.
constexpr std::int16_t kTrackerClosing = 3;
constexpr std::int16_t kSkipToNextPhrase = 4;

} // namespace

// ---- the viewer ----------------------------------------------------------------

void TOutlineWindow::ShowTopic(TopicNumber topic) {
    links_.ShowTopic(project_.Files.HelpFileName, topic);
}

void TOutlineWindow::ShowTopicSecondary(TopicNumber topic) {
    links_.ShowTopicSecondary(project_.Files.SecondaryHelpFileName, topic);
}

bool TOutlineWindow::RunHelpMacro(const std::string& text) {
    return links_.RunHelpMacro(project_.Files.HelpFileName, text);
}

// ---- acting on the selection ---------------------------------------------------

// Command 105 (Enter): a minimised outline is only restored.
void TOutlineWindow::ActivateSelection() {
    if (minimised()) {
        show(SW_RESTORE);
        return;
    }
    ActOnSelection();
}

// Go-to mode hands the topic over, cross-reference mode adds it to the
// results, normal mode shows it.
void TOutlineWindow::ActOnSelection() {
    const TopicNumber topic = project_.Table.Selection;
    if (modes_.GoToMode) {
        if (project_.Table.Contains(topic))
            links_.HandOverTopic(project_.Table.Topics[topic].ContextString);
    } else if (modes_.CrossRefMode) {
        RunCommand(cmd::AddTopic);
    } else {
        ShowTopic(topic);
    }
}

// Command 108 (Ctrl+Enter): only in normal mode.
void TOutlineWindow::CmShowSecondary() {
    if (!modes_.companion())
        ShowTopicSecondary(project_.Table.Selection);
}

// ---- the viewer's windows ------------------------------------------------------

// Command 1.
void TOutlineWindow::CmCloseSecondary() {
    if (const Hwnd secondary = FindHelpWindow(app(), HelpWindow::secondary); secondary != 0)
        (void)app().desktop().post(secondary, WM_CLOSE);
}

// Command 2: the main help window and the other kind of main window.
void TOutlineWindow::CmCloseMainHelp() {
    for (const HelpWindow kind : {HelpWindow::main, HelpWindow::document})
        if (const Hwnd viewer = FindHelpWindow(app(), kind); viewer != 0)
            (void)app().desktop().post(viewer, WM_CLOSE);
}

// Command 4: the ordinary close path, can-close step included.
void TOutlineWindow::CmQuit() {
    handle(WM_CLOSE);
}

// Gives the focus to `target`, or to no window when there is none.
void TOutlineWindow::FocusOn(Hwnd target) {
    (void)app().desktop().setFocus(target);
}

// Command 18: in cross-reference mode the word processor skips to its next
// phrase; otherwise the outline goes out of the way of the viewer.
void TOutlineWindow::CmMinimise() {
    if (modes_.CrossRefMode) {
        links_.SignalLibrary(kSkipToNextPhrase);
        FocusOn(app().desktop().findWindow(window_class::WordProcessor));
        return;
    }
    show(SW_SHOWMINIMIZED);
    FocusOn(FindHelpWindow(app(), HelpWindow::main));
}

// Command 119: the outline fills the screen right of the viewer's main window,
// below its secondary window when one is open.
void TOutlineWindow::CmReposition() {
    const Hwnd viewer = FindHelpWindow(app(), HelpWindow::main);
    const auto viewerInfo = viewer != 0 ? app().desktop().windowInfo(viewer) : std::nullopt;
    if (!viewerInfo)
        return;
    const auto screen = app().desktop().screenRect();
    int top = createdRect_.top;
    int height = createdRect_.height();
    const Hwnd secondary = FindHelpWindow(app(), HelpWindow::secondary);
    if (const auto info = secondary != 0 ? app().desktop().windowInfo(secondary) : std::nullopt) {
        top = info->rect.bottom;
        height = screen.bottom - top;
    }
    const int left = viewerInfo->rect.right;
    move(Rect{left, top, screen.right, top + height});
    (void)app().desktop().setWindowPos(hwnd(), static_cast<std::int32_t>(desktop::ZPlace::Top),
                                       desktop::Rect{}, desktop::kSwpNoMove | desktop::kSwpNoSize);
}

// ---- the tracker's own help ----------------------------------------------------

// Command 131.
void TOutlineWindow::CmShortCutKeys() {
    links_.ShowTrackerHelp(TrackerHelpTopic::ShortCutKeys);
}

// Command 132.
void TOutlineWindow::CmHowToUse() {
    links_.ShowTrackerHelp(modes_.CrossRefMode ? TrackerHelpTopic::CrossReference
                                               : TrackerHelpTopic::HowToUse);
}

// Command 133.
void TOutlineWindow::CmOverview() {
    links_.ShowTrackerHelp(TrackerHelpTopic::Overview);
}

// ---- closing -------------------------------------------------------------------

// The viewer lets both help files go (when it runs); the word processor
// learns that its picker is gone. The results window is not asked.
bool TOutlineWindow::canClose() {
    if (FindHelpWindow(app(), HelpWindow::main) != 0) {
        links_.QuitHelp(project_.Files.SecondaryHelpFileName);
        links_.QuitHelp(project_.Files.HelpFileName);
    }
    if (modes_.companion())
        links_.SignalLibrary(kTrackerClosing);
    return true;
}

} // namespace pathwise::tracker
