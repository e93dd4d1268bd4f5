// The results window: creation above the outline, painting, the mouse, the
// close check and the hand-over of the accepted list.

#include "search/TResultsWindow.h"

#include "TrackerCommands.h"
#include "WindowClasses.h"
#include "outline/RowColours.h"
#include "outline/TOutlineWindow.h"
#include "profile/PrivateProfile.h"
#include "profile/WinIni.h"
#include "resources/TrackerMenus.h"
#include "window/Application.h"
#include "window/ListBoxWindow.h"
#include "window/MessageBox.h"
#include "window/PaintContext.h"

#include <algorithm>

namespace pathwise::tracker {

using namespace window;

namespace {

constexpr int kColumnUnit = 8;
constexpr int kColumns = 20;
constexpr int kCommentCharacterWidth = 8; // the comment's offset assumes 8 pixels a character
constexpr Color kCommentColour{0x0000FF}; // pure red (0x00BBGGRR)

// The menu for the mode and the window's width.
const char* MenuFor(const StartModes& modes, int width) {
    if (modes.CrossRefMode)
        return menu_name::CrossRefSearch;
    return width > kSmallResultsMenuWidth ? menu_name::TopicSearch : menu_name::TopicSearchSmall;
}

// Whether entries start indented. Without the key in WIN.INI they do, like
// the outline beside them; the check mark of command 118 follows this.
bool IndentFromWinIni(SessionSettings& settings) {
    return settings.readWinIniInt("LODESTAR", "IndentSearchWindow", 1) != 0;
}

} // namespace

TResultsWindow::TResultsWindow(TOutlineWindow& outline)
    : Responds(outline.app()), outline_(outline), project_(outline.TheData()),
      state_(outline.State()), list_(outline.State().Results), links_(outline.Links()) {}

const ResponseTable<TResultsWindow>& TResultsWindow::responseTable() {
    static const ResponseTable<TResultsWindow> table{
        onMessage(WM_LBUTTONDOWN, &TResultsWindow::wmLButtonDown),
        onMessage(WM_RBUTTONDOWN, &TResultsWindow::wmRButtonDown),
        onCommand(cmd::Down, &TResultsWindow::CmDown),
        onCommand(cmd::Up, &TResultsWindow::CmUp),
        onCommand(cmd::PageUp, &TResultsWindow::CmPageUp),
        onCommand(cmd::PageDown, &TResultsWindow::CmPageDown),
        onCommand(cmd::FirstTopic, &TResultsWindow::CmFirst),
        onCommand(cmd::LastTopic, &TResultsWindow::CmLast),
        onCommand(cmd::ScrollLeft, &TResultsWindow::CmScrollLeft),
        onCommand(cmd::ScrollRight, &TResultsWindow::CmScrollRight),
        onCommand(cmd::ActivateSelection, &TResultsWindow::CmActivate),
        onCommand(cmd::ShowSecondary, &TResultsWindow::CmAcceptWithCtrlEnter),
        onCommand(cmd::DeleteEntry, &TResultsWindow::CmDelete),
        onCommand(cmd::EditComment, &TResultsWindow::CmEditComment),
        onCommand(cmd::SwitchWindow, &TResultsWindow::CmFocusOutline),
        onCommand(cmd::IndentLevels, &TResultsWindow::CmIndentLevels),
        onCommand(cmd::FileInformation, &TResultsWindow::CmIndentLevels),
        onCommand(cmd::ShowContext, &TResultsWindow::CmShowContext),
        onCommand(cmd::TopMost, &TResultsWindow::CmTopMost),
        onCommand(cmd::Overview, &TResultsWindow::CmCrossReferenceHelp),
        onCommand(cmd::HowToUse, &TResultsWindow::CmResultsHelp),
        onCommand(cmd::Quit, &TResultsWindow::CmAccept),
        onCommand(cmd::Minimise, &TResultsWindow::CmSkip),
        onCommand(cmd::AbortOperation, &TResultsWindow::CmAbort),
        onCommand(cmd::SortByOccurrences, &TResultsWindow::CmSortByOccurrences),
        onCommand(cmd::SortByTopic, &TResultsWindow::CmSortByTopic),
        onCommand(cmd::SortAlphabetic, &TResultsWindow::CmSortAlphabetic),
        onCommand(cmd::ApplySortOrder, &TResultsWindow::CmApplySortOrder),
        onCommand(cmd::PrintResults, &TResultsWindow::CmPrint),
        onCommand(cmd::OpenGroup, &TResultsWindow::CmOpenGroup),
        onCommand(cmd::SaveGroup, &TResultsWindow::CmSaveGroup),
        onCommand(cmd::DeleteGroup, &TResultsWindow::CmDeleteGroup),
        onCommand(cmd::TitleSearch, &TResultsWindow::CmTitleSearch),
        onCommand(cmd::WordSearch, &TResultsWindow::CmWordSearch),
    };
    return table;
}

// ---- creation --------------------------------------------------------------------

bool TResultsWindow::Create(const std::string& caption) {
    const int height = state_.Settings.readInt("LODESTAR", "SearchWndHeight", kDefaultResultsHeight,
                                               project_.Files.SettingsFile);
    if (outline_.minimised())
        outline_.show(SW_RESTORE);
    const Rect above = outline_.windowRect();
    const Rect rect{above.left, above.top - height, above.right, above.top};
    const StartModes& modes = outline_.Modes();
    if (auto menu = loadMenu(MenuFor(modes, rect.width())))
        setMenu(std::move(*menu));
    setScroller(Scroller(kColumnUnit, std::max<int>(1, project_.Display.LineSpace), kColumns, 50));
    list_.SelectedResult = 0;
    IndentLevels = IndentFromWinIni(state_.Settings);
    ShowContext = false;
    Accepted = false;
    state_.CurrentGroup = -1;
    if (!create(WindowSpec{.className = window_class::TrackerChild,
                           .title = caption,
                           .style = WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL,
                           .rect = rect,
                           .owner = outline_.hwnd(),
                           .visible = false,
                           .topMost = modes.CrossRefMode}))
        return false;
    if (modes.CrossRefMode)
        links_.SignalLibrary(1);
    show(SW_SHOWNORMAL);
    setCheckMark(cmd::IndentLevels, IndentLevels);
    return true;
}

// ---- painting --------------------------------------------------------------------

void TResultsWindow::paint(PaintContext& context, Rect) {
    const int lineSpace = std::max<int>(1, project_.Display.LineSpace);
    const int pageTop = scroller()->y() * lineSpace;
    const int pageLeft = scroller()->x() * kColumnUnit;
    ClientRect = clientRect();
    for (int i = 0; i < list_.Count; ++i) {
        const int y = i * lineSpace - pageTop;
        if (y + lineSpace <= 0 || y > ClientRect.height())
            continue;
        const ResultEntry& entry = list_.Entries[static_cast<std::size_t>(i)];
        const int x = (IndentLevels ? entry.Level * project_.Display.IndentPoints : 0) - pageLeft;
        PaintRow(context, i, x, y);
    }
    scroller()->setUnits(kColumnUnit, lineSpace);
    if (scroller()->xRange() != kColumns || scroller()->yRange() != list_.Count - 1) {
        scroller()->setRange(kColumns, list_.Count - 1);
        scrollerChanged();
    }
}

void TResultsWindow::PaintRow(PaintContext& context, int i, int x, int y) {
    const ResultEntry& entry = list_.Entries[static_cast<std::size_t>(i)];
    const TopicRecord& topic = project_.Table.Topics[static_cast<std::size_t>(entry.Topic)];
    const DisplaySettings& display = project_.Display;
    const bool selected = i == list_.SelectedResult;
    const std::string text =
        ShowContext
            ? topic.ContextString + "(" + std::to_string(entry.Occurrences) + "):   " + topic.Title
            : topic.Title;
    UseRowColours(context, display, selected, entry.Level);
    context.drawText(Point{x, y}, text);
    if (outline_.Modes().CrossRefMode && !entry.Comment.empty()) {
        context.setTextColor(kCommentColour);
        context.drawText(Point{x + kCommentCharacterWidth * static_cast<int>(text.size()), y},
                         entry.Comment);
    }
}

// ---- the mouse -------------------------------------------------------------------

// The entry under the pointer (y read as an unsigned 16-bit number), or -1.
int TResultsWindow::RowAt(std::int32_t lparam) {
    const int y = static_cast<std::uint16_t>(hiWord(lparam));
    const int row = y / std::max<int>(1, project_.Display.LineSpace) + scroller()->y();
    return row < list_.Count ? row : -1;
}

MessageResult TResultsWindow::wmLButtonDown(const Message& m) {
    const int row = RowAt(m.lparam);
    if (row < 0)
        return {};
    if (row != list_.SelectedResult) {
        list_.SelectedResult = static_cast<std::int16_t>(row);
        Follow();
        return {};
    }
    if ((m.wparam & MK_RBUTTON) != 0) {
        CmDelete();
        return {};
    }
    if ((m.wparam & MK_CONTROL) != 0) {
        project_.Table.Selection = list_.Selected().Topic;
        CmOpenGroup();
        outline_.ShowCurrent();
        return {};
    }
    CmActivate();
    if (outline_.Modes().companion())
        Follow();
    return {};
}

MessageResult TResultsWindow::wmRButtonDown(const Message& m) {
    const int row = RowAt(m.lparam);
    if (row < 0)
        return {};
    if (row != list_.SelectedResult)
        list_.SelectedResult = static_cast<std::int16_t>(row);
    else if ((m.wparam & (MK_CONTROL | MK_LBUTTON)) != 0)
        CmDelete();
    Follow();
    return {};
}

// Repaints and brings the selected entry's topic into view in the outline.
void TResultsWindow::Follow() {
    invalidate();
    if (!list_.HasSelected())
        return;
    project_.Table.Selection = list_.Selected().Topic;
    outline_.ShowCurrent();
}

// ---- commands for the outline ------------------------------------------------------

void TResultsWindow::commandNotHandled(int id, const Message&) {
    outline_.handle(commandMessage(outline_.hwnd(), id));
}

// ---- closing ---------------------------------------------------------------------

// The close check: in cross-reference mode the list is handed over or the
// phrase skipped; in every mode the height is kept and the list emptied.
bool TResultsWindow::canClose() {
    if (outline_.Modes().CrossRefMode) {
        const bool accept =
            Accepted || messageBox(app(), hwnd(), "Do you want to Accept the search results?",
                                   "Closing Search Window", MB_YESNO | MB_ICONSTOP) == IDYES;
        if (accept)
            HandOver();
        else
            CmSkip();
    }
    (void)state_.Settings.write("LODESTAR", "SearchWndHeight",
                                std::to_string(windowRect().height()), project_.Files.SettingsFile);
    list_.Clear();
    return true;
}

void TResultsWindow::destroyed() {
    outline_.ResultsClosed();
}

// A hidden list box with one line per entry goes to the library, which
// reads it and destroys it.
void TResultsWindow::HandOver() {
    auto listBox = std::make_unique<ListBoxWindow>(app(), 0, ListBoxStyle{});
    const bool made = listBox->create(WindowSpec{.className = "ListBox",
                                                 .title = "temp",
                                                 .style = WS_POPUP,
                                                 .rect = Rect{10, 10, 110, 110},
                                                 .owner = outline_.hwnd(),
                                                 .visible = false});
    if (made)
        for (int i = 0; i < list_.Count; ++i)
            (void)listBox->list().addString(
                HandOverLine(list_.Entries[static_cast<std::size_t>(i)]));
    links_.HandOverList(made ? listBox->hwnd() : 0);
    if (made)
        outline_.KeepHandOverList(std::move(listBox));
}

std::string TResultsWindow::HandOverLine(const ResultEntry& entry) const {
    const TopicRecord& topic = project_.Table.Topics[static_cast<std::size_t>(entry.Topic)];
    std::string line = topic.ContextString;
    if (state_.FileReopened)
        line += "@" + project_.Files.HelpBaseName + ".HLP";
    return line + "\t" + topic.Title + "\t" + entry.Comment;
}

} // namespace pathwise::tracker
