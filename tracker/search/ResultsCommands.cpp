// The results window's commands: moving through the entries, acting on the
// selected one, the display switches, sorting, printing, and the commands
// that hand over to the outline window.

#include "TrackerCommands.h"
#include "helplink/HelpLink.h"
#include "outline/TOutlineWindow.h"
#include "profile/WinIni.h"
#include "search/CommentDialog.h"
#include "search/ResultSort.h"
#include "search/TResultsWindow.h"
#include "window/Application.h"
#include "window/MessageBeep.h"
#include "window/MessageBox.h"

#include <algorithm>

namespace pathwise::tracker {

using namespace window;

// ---- movement --------------------------------------------------------------------

void TResultsWindow::CmDown() {
    if (list_.SelectedResult < list_.Count - 1)
        MoveSelectionTo(list_.SelectedResult + 1);
}

void TResultsWindow::CmUp() {
    if (list_.Count > 0 && list_.SelectedResult > 0)
        MoveSelectionTo(list_.SelectedResult - 1);
}

// Rows a page moves: the whole rows that fit, less one (never negative).
int TResultsWindow::PageRows() const {
    return std::max(0, ClientRect.height() / std::max<int>(1, project_.Display.LineSpace) - 1);
}

void TResultsWindow::CmPageUp() {
    if (list_.Count == 0)
        return;
    const int page = PageRows();
    MoveSelectionTo(list_.SelectedResult > page ? list_.SelectedResult - page : 0);
}

void TResultsWindow::CmPageDown() {
    if (list_.Count == 0)
        return;
    const int page = PageRows();
    const int last = list_.Count - 1;
    MoveSelectionTo(list_.Count - list_.SelectedResult > page
                        ? std::min(list_.SelectedResult + page, last)
                        : last);
}

void TResultsWindow::CmFirst() {
    if (list_.Count > 0)
        MoveSelectionTo(0);
}

void TResultsWindow::CmLast() {
    if (list_.Count > 0)
        MoveSelectionTo(list_.Count - 1);
}

void TResultsWindow::MoveSelectionTo(int entry) {
    list_.SelectedResult = static_cast<std::int16_t>(entry);
    KeepVisible();
}

// The selected row keeps two rows above it and stays inside the window;
// every such scroll goes back to the first column. Then the outline follows.
void TResultsWindow::KeepVisible() {
    const int lineSpace = std::max<int>(1, project_.Display.LineSpace);
    const int d = list_.SelectedResult - scroller()->y();
    const int rows = ClientRect.height() / lineSpace;
    bool moved = false;
    if (d < 2)
        moved = scroller()->scrollTo(0, list_.SelectedResult - 2);
    else if (d > rows - 1)
        moved = scroller()->scrollTo(0, list_.SelectedResult - rows + 1);
    if (moved)
        scrollerChanged();
    Follow();
}

void TResultsWindow::CmScrollLeft() {
    if (scroller()->scrollTo(scroller()->x() - 1, scroller()->y())) {
        scrollerChanged();
        invalidate();
    }
}

void TResultsWindow::CmScrollRight() {
    if (scroller()->scrollTo(scroller()->x() + 1, scroller()->y())) {
        scrollerChanged();
        invalidate();
    }
}

// ---- the selected entry ------------------------------------------------------------

// Enter: go-to mode hands the topic over, cross-reference mode edits its
// comment, the normal mode shows it in the viewer. Nothing without an entry.
void TResultsWindow::CmActivate() {
    if (!list_.HasSelected())
        return;
    const ResultEntry& entry = list_.Selected();
    const TopicRecord& topic = project_.Table.Topics[static_cast<std::size_t>(entry.Topic)];
    if (outline_.Modes().GoToMode)
        links_.HandOverTopic(topic.ContextString);
    else if (outline_.Modes().CrossRefMode)
        CmEditComment();
    else
        links_.ShowTopic(project_.Files.HelpFileName, entry.Topic);
}

void TResultsWindow::CmAcceptWithCtrlEnter() {
    if (outline_.Modes().CrossRefMode)
        CmAccept();
}

void TResultsWindow::CmDelete() {
    if (list_.Count == 0) {
        messageBeep(app());
        return;
    }
    // The selection stays where it was; after the last entry it names none
    // until a key moves it back.
    list_.Remove(list_.SelectedResult);
    invalidate();
}

// Without an entry to annotate the command beeps, as Delete does.
void TResultsWindow::CmEditComment() {
    if (!list_.HasSelected()) {
        messageBeep(app());
        return;
    }
    ResultEntry& entry = list_.Entries[static_cast<std::size_t>(list_.SelectedResult)];
    CommentDialog dialog(app(), hwnd(), entry.Comment);
    if (dialog.execute() == 1)
        entry.Comment = dialog.text();
    invalidate();
}

void TResultsWindow::CmFocusOutline() {
    (void)app().desktop().setFocus(outline_.hwnd());
}

// ---- display switches ---------------------------------------------------------------

void TResultsWindow::CmIndentLevels() {
    const auto mark = checkMark(cmd::IndentLevels);
    if (!mark) {
        messageBox(app(), hwnd(), "Missing Menu!", "WEIRD", MB_OK);
        return;
    }
    IndentLevels = !*mark;
    setCheckMark(cmd::IndentLevels, IndentLevels);
    (void)state_.Settings.write("LODESTAR", "IndentSearchWindow", IndentLevels ? "1" : "0");
    invalidate();
}

void TResultsWindow::CmShowContext() {
    ShowContext = !checkMark(cmd::ShowContext).value_or(false);
    setCheckMark(cmd::ShowContext, ShowContext);
    invalidate();
}

void TResultsWindow::CmTopMost() {
    const bool topMost = !checkMark(cmd::TopMost).value_or(false);
    setTopMost(topMost);
    setCheckMark(cmd::TopMost, topMost);
}

// ---- help ------------------------------------------------------------------------

void TResultsWindow::CmCrossReferenceHelp() {
    links_.ShowTrackerHelp(TrackerHelpTopic::CrossReference);
}

void TResultsWindow::CmResultsHelp() {
    links_.ShowTrackerHelp(TrackerHelpTopic::ResultsWindow);
}

// ---- closing and the outline's commands ---------------------------------------------

void TResultsWindow::CmAccept() {
    Accepted = true;
    handle(WM_CLOSE);
}

void TResultsWindow::CmSkip() {
    outline_.handle(commandMessage(outline_.hwnd(), cmd::Minimise));
}

void TResultsWindow::CmAbort() {
    outline_.handle(commandMessage(outline_.hwnd(), cmd::Quit));
}

void TResultsWindow::CmOpenGroup() {
    (void)app().post(outline_.hwnd(), WM_COMMAND, cmd::TopicGroups);
}

void TResultsWindow::CmTitleSearch() {
    const Hwnd outline = outline_.hwnd();
    Application& app = this->app();
    if (!outline_.Modes().CrossRefMode)
        handle(WM_CLOSE);
    (void)app.post(outline, WM_COMMAND, cmd::TitleSearch);
}

void TResultsWindow::CmWordSearch() {
    const Hwnd outline = outline_.hwnd();
    Application& app = this->app();
    handle(WM_CLOSE);
    (void)app.post(outline, WM_COMMAND, cmd::WordSearch);
}

// ---- sorting ---------------------------------------------------------------------

void TResultsWindow::CmSortByOccurrences() {
    Sort(tracker::SortOrder::Occurrences);
}

void TResultsWindow::CmSortByTopic() {
    Sort(tracker::SortOrder::TopicOrder);
}

void TResultsWindow::CmSortAlphabetic() {
    Sort(tracker::SortOrder::Alphabetic);
}

// Sorts, marks the order in the "&Sort" popup and keeps it in WIN.INI.
void TResultsWindow::Sort(tracker::SortOrder order) {
    // The commands in the order of the values kept in WIN.INI.
    static constexpr int kSortCommands[] = {cmd::SortByOccurrences, cmd::SortByTopic,
                                            cmd::SortAlphabetic};
    SortResults(list_, project_.Table, order);
    const int value = static_cast<int>(order);
    for (int each = 0; each < 3; ++each)
        setCheckMark(kSortCommands[each], each == value);
    (void)state_.Settings.write("LODESTAR", "SearchSortOrder", std::to_string(value));
    invalidate();
}

void TResultsWindow::ClearSortMarks() {
    for (const int command : {cmd::SortByOccurrences, cmd::SortByTopic, cmd::SortAlphabetic})
        setCheckMark(command, false);
}

// Command 137 (posted by a fill path): the order kept in WIN.INI.
void TResultsWindow::CmApplySortOrder() {
    SortOrder = state_.Settings.readWinIniInt("LODESTAR", "SearchSortOrder", 1);
    if (SortOrder == 0)
        CmSortByOccurrences();
    else if (SortOrder == 2)
        CmSortAlphabetic();
    else
        CmSortByTopic();
}

// ---- printing --------------------------------------------------------------------

// Each entry in turn is shown and printed by the viewer; before the next the
// user may stop.
void TResultsWindow::CmPrint() {
    const std::string& file = project_.Files.HelpFileName;
    for (int i = 0; i < list_.Count; ++i) {
        links_.ShowTopic(file, list_.Entries[static_cast<std::size_t>(i)].Topic);
        (void)links_.RunHelpMacro(file, kPrintMacro);
        if (i + 1 < list_.Count &&
            messageBox(app(), hwnd(), "Select OK to print next topic \nor select Cancel to abort",
                       "Queue Print Topic", MB_OKCANCEL) == IDCANCEL)
            return;
    }
}

} // namespace pathwise::tracker
