// Tracking and navigation: the outline follows the topic the help viewer
// reports through the library (command 200), answers the help file's own
// buttons (7, 8, 9, 10), and moves the selection or the view by key.
//
// A reported topic number that names no loaded row leaves the selection
// where it was, so no command reads a row outside the table.

#include "helplink/HelpWindows.h"
#include "outline/TOutlineWindow.h"
#include "window/Application.h"
#include "window/AsciiCase.h"
#include "window/MessageBox.h"

namespace pathwise::tracker {

using namespace window;

// Whether the help file the viewer registered is the one the outline shows,
// the letters compared without regard to case.
bool TOutlineWindow::TracksRegisteredFile() {
    return equalsIgnoringCase(project_.Files.HelpFileName, links_.RegisteredHelpFile());
}

// ---- from the library ----------------------------------------------------------

// Command 200: the viewer showed a topic. During a drag the selection is
// taken as reported and the drag goes on only when the topic did not change.
void TOutlineWindow::CmFollowHelp() {
    TopicTable& table = project_.Table;
    const TopicNumber before = table.Selection;
    if (!TracksRegisteredFile())
        return; // about another help file; it stays pending
    const TopicNumber reported = links_.TakeHelpSelection(before);
    if (table.Contains(reported))
        table.Selection = reported;
    if (DragActive) {
        if (table.Selection == before) {
            (void)app().desktop().setFocus(hwnd());
        } else {
            DragActive = false;
            (void)app().desktop().setCapture(0);
            invalidate();
        }
        return;
    }
    table.Selection = table.BackToShown(table.Selection);
    ScrollToCurrent();
    invalidate();
}

// Command 9: the help file's Up1Level button; the parent in the main window.
void TOutlineWindow::CmUpOneLevel() {
    if (!TracksRegisteredFile()) {
        messageBox(app(), hwnd(), "The Up1Level button will only work if tracking the same file",
                   "Pathwise", MB_OK);
        return;
    }
    TopicTable& table = project_.Table;
    table.Selection = table.ParentOf(table.Selection);
    ScrollToCurrent();
    invalidate();
    ShowTopic(table.Selection);
}

// Scrolls to the selection and shows it in the secondary window, whatever
// the Keep Focus state.
void TOutlineWindow::ShowInSecondary(TopicNumber topic) {
    project_.Table.Selection = topic;
    ScrollToCurrent();
    invalidate();
    ShowTopicSecondary(topic);
}

// Command 10: the parent in the secondary window.
void TOutlineWindow::CmSecondaryUpOneLevel() {
    const TopicTable& table = project_.Table;
    ShowInSecondary(table.ParentOf(table.Selection));
}

// Command 7: the next topic, hidden or not, in the secondary window.
void TOutlineWindow::CmSecondaryNext() {
    const TopicTable& table = project_.Table;
    const bool last = table.Selection >= table.TopicCount - 1;
    ShowInSecondary(last ? table.Selection : static_cast<TopicNumber>(table.Selection + 1));
}

// Command 8: the previous topic, hidden or not, in the secondary window.
void TOutlineWindow::CmSecondaryPrevious() {
    const TopicTable& table = project_.Table;
    const bool first = table.Selection <= 0;
    ShowInSecondary(first ? table.Selection : static_cast<TopicNumber>(table.Selection - 1));
}

// ---- the view: the selection stays ---------------------------------------------

void TOutlineWindow::ScrollView(ScrollAxis axis, int code) {
    scrollBy(axis, code, 0);
}

// Command 106.
void TOutlineWindow::CmScrollLeft() {
    ScrollView(ScrollAxis::horizontal, SB_LINELEFT);
}

// Command 107.
void TOutlineWindow::CmScrollRight() {
    ScrollView(ScrollAxis::horizontal, SB_LINERIGHT);
}

// Command 113.
void TOutlineWindow::CmScrollPageUp() {
    ScrollView(ScrollAxis::vertical, SB_PAGEUP);
}

// Command 114.
void TOutlineWindow::CmScrollPageDown() {
    ScrollView(ScrollAxis::vertical, SB_PAGEDOWN);
}

// ---- the selection through the hierarchy ---------------------------------------

// Command 115.
void TOutlineWindow::CmParentLevel() {
    TopicTable& table = project_.Table;
    table.Selection = table.ParentOf(table.Selection);
    SelectionChanged();
}

// Command 116: past the topics of the selected topic's level that follow it,
// to the first one of another level (for a parent: its first child).
void TOutlineWindow::CmNextLevel() {
    TopicTable& table = project_.Table;
    const TopicNumber s = table.Selection;
    const TopicNumber last = static_cast<TopicNumber>(table.TopicCount - 1);
    if (table.Contains(s) && s < last && table.Topics[s].Level < table.DisplayDepth) {
        TopicNumber t = static_cast<TopicNumber>(s + 1);
        while (t < last && table.Topics[t].Level == table.Topics[s].Level)
            ++t;
        table.Selection = t;
    }
    SelectionChanged();
}

// Command 109.
void TOutlineWindow::CmFirstTopic() {
    project_.Table.Selection = 0;
    SelectionChanged();
}

// Command 112.
void TOutlineWindow::CmLastTopic() {
    TopicTable& table = project_.Table;
    if (table.TopicCount > 0)
        table.Selection = table.BackToShown(static_cast<TopicNumber>(table.TopicCount - 1));
    SelectionChanged();
}

// Command 110: topic 0 is never the answer.
void TOutlineWindow::CmPreviousSameLevel() {
    TopicTable& table = project_.Table;
    const TopicNumber s = table.Selection;
    if (table.Contains(s)) {
        for (TopicNumber t = static_cast<TopicNumber>(s - 1); t >= 1; --t)
            if (table.Topics[t].Level == table.Topics[s].Level) {
                table.Selection = t;
                break;
            }
    }
    SelectionChanged();
}

// Command 111: from a topic of level 0 the next topic, whatever its level.
void TOutlineWindow::CmNextSameLevel() {
    TopicTable& table = project_.Table;
    const TopicNumber s = table.Selection;
    if (table.Contains(s)) {
        for (TopicNumber t = static_cast<TopicNumber>(s + 1); t < table.TopicCount; ++t)
            if (table.Topics[s].Level == 0 || table.Topics[t].Level == table.Topics[s].Level) {
                table.Selection = t;
                break;
            }
    }
    SelectionChanged();
}

// ---- the focus -----------------------------------------------------------------

// Command 117.
void TOutlineWindow::CmFocusResults() {
    if (ResultsWindow != 0 && app().desktop().isWindow(ResultsWindow))
        (void)app().desktop().setFocus(ResultsWindow);
}

// Command 120: with Keep Focus the viewer's topic is selected and shown again.
void TOutlineWindow::CmGoToHelp() {
    if (KeepFocus) {
        TopicTable& table = project_.Table;
        if (const TopicNumber reported = links_.LastHelpSelection(); table.Contains(reported))
            table.Selection = reported;
        SelectionChanged();
    }
    if (const Hwnd viewer = FindHelpWindow(app(), HelpWindow::main); viewer != 0)
        (void)app().desktop().setFocus(viewer);
}

// Command 121.
void TOutlineWindow::CmFocusSecondary() {
    if (const Hwnd secondary = FindHelpWindow(app(), HelpWindow::secondary); secondary != 0)
        (void)app().desktop().setFocus(secondary);
}

} // namespace pathwise::tracker
