#include "outline/TOutlineWindow.h"

#include "TrackerCommands.h"
#include "outline/OutlineCaption.h"
#include "outline/OutlinePlacement.h"
#include "outline/RowColours.h"
#include "profile/PrivateProfile.h"
#include "project/ColourText.h"
#include "resources/TrackerDialogs.h"
#include "resources/TrackerMenus.h"
#include "search/TResultsWindow.h"
#include "window/Application.h"
#include "window/HelpWindowClasses.h"
#include "window/MessageBox.h"
#include "window/PaintContext.h"

namespace pathwise::tracker {

using namespace window;

namespace {

constexpr int kColumnUnit = 8;
constexpr Size kNodePicture{14, 15};
constexpr int kNodePictureSpace = 20;

std::optional<Rect> helpDocumentRect(Application& app) {
    const Hwnd doc = app.desktop().findWindow(window_class::HelpDocument);
    if (doc == 0)
        return std::nullopt;
    auto info = app.desktop().windowInfo(doc);
    if (!info)
        return std::nullopt;
    return Rect{info->rect.left, info->rect.top, info->rect.right, info->rect.bottom};
}

} // namespace

TOutlineWindow::TOutlineWindow(Application& app, Project& project, TrackerState& state,
                               OutlineLinks& links)
    : Responds(app), project_(project), state_(state), links_(links) {}

TOutlineWindow::~TOutlineWindow() = default;

const ResponseTable<TOutlineWindow>& TOutlineWindow::responseTable() {
    static const ResponseTable<TOutlineWindow> table{
        onMessage(WM_SIZE, &TOutlineWindow::wmSize),
        onMessage(WM_LBUTTONDOWN, &TOutlineWindow::wmLButtonDown),
        onMessage(WM_LBUTTONUP, &TOutlineWindow::wmLButtonUp),
        onMessage(WM_MOUSEMOVE, &TOutlineWindow::wmMouseMove),
        onMessage(WM_RBUTTONDOWN, &TOutlineWindow::wmRButtonDown),
        onCommand(cmd::CollapseLevel, &TOutlineWindow::CmCollapseLevel),
        onCommand(cmd::ExpandLevel, &TOutlineWindow::CmExpandLevel),
        onCommand(cmd::AllLevels, &TOutlineWindow::CmAllLevels),
        onCommand(cmd::Level1, &TOutlineWindow::CmLevel1),
        onCommand(cmd::Level2, &TOutlineWindow::CmLevel2),
        onCommand(cmd::Level3, &TOutlineWindow::CmLevel3),
        onCommand(cmd::KeepFocus, &TOutlineWindow::CmKeepFocus),
        onCommand(cmd::ShowContext, &TOutlineWindow::CmShowContext),
        onCommand(cmd::UseColours, &TOutlineWindow::CmUseColours),
        onCommand(cmd::TopMost, &TOutlineWindow::CmTopMost),
        onCommand(cmd::DisplayOptions, &TOutlineWindow::CmDisplayOptions),
        onCommand(cmd::FileInformation, &TOutlineWindow::CmFileInformation),
        onCommand(cmd::Down, &TOutlineWindow::CmDown),
        onCommand(cmd::Up, &TOutlineWindow::CmUp),
        onCommand(cmd::PageUp, &TOutlineWindow::CmPageUp),
        onCommand(cmd::PageDown, &TOutlineWindow::CmPageDown),
        // the help viewer's windows
        onCommand(cmd::ActivateSelection, &TOutlineWindow::ActivateSelection),
        onCommand(cmd::ShowSecondary, &TOutlineWindow::CmShowSecondary),
        onCommand(cmd::CloseSecondary, &TOutlineWindow::CmCloseSecondary),
        onCommand(cmd::CloseMainHelp, &TOutlineWindow::CmCloseMainHelp),
        onCommand(cmd::Quit, &TOutlineWindow::CmQuit),
        onCommand(cmd::Minimise, &TOutlineWindow::CmMinimise),
        onCommand(cmd::Reposition, &TOutlineWindow::CmReposition),
        onCommand(cmd::ShortCutKeys, &TOutlineWindow::CmShortCutKeys),
        onCommand(cmd::HowToUse, &TOutlineWindow::CmHowToUse),
        onCommand(cmd::Overview, &TOutlineWindow::CmOverview),
        // tracking and navigation
        onCommand(cmd::Resynchronise, &TOutlineWindow::CmResynchronise),
        onCommand(cmd::OpenAnotherFile, &TOutlineWindow::CmOpenAnother),
        onCommand(cmd::ReopenFile, &TOutlineWindow::CmReopen),
        onCommand(cmd::About, &TOutlineWindow::CmAbout),
        onCommand(cmd::FollowHelp, &TOutlineWindow::CmFollowHelp),
        onCommand(cmd::UpOneLevel, &TOutlineWindow::CmUpOneLevel),
        onCommand(cmd::SecondaryUpOneLevel, &TOutlineWindow::CmSecondaryUpOneLevel),
        onCommand(cmd::SecondaryNext, &TOutlineWindow::CmSecondaryNext),
        onCommand(cmd::SecondaryPrevious, &TOutlineWindow::CmSecondaryPrevious),
        onCommand(cmd::ScrollLeft, &TOutlineWindow::CmScrollLeft),
        onCommand(cmd::ScrollRight, &TOutlineWindow::CmScrollRight),
        onCommand(cmd::ScrollPageUp, &TOutlineWindow::CmScrollPageUp),
        onCommand(cmd::ScrollPageDown, &TOutlineWindow::CmScrollPageDown),
        onCommand(cmd::ParentTopic, &TOutlineWindow::CmParentLevel),
        onCommand(cmd::NextLevel, &TOutlineWindow::CmNextLevel),
        onCommand(cmd::FirstTopic, &TOutlineWindow::CmFirstTopic),
        onCommand(cmd::LastTopic, &TOutlineWindow::CmLastTopic),
        onCommand(cmd::PreviousSameLevel, &TOutlineWindow::CmPreviousSameLevel),
        onCommand(cmd::NextSameLevel, &TOutlineWindow::CmNextSameLevel),
        onCommand(cmd::SwitchWindow, &TOutlineWindow::CmFocusResults),
        onCommand(cmd::GoToHelp, &TOutlineWindow::CmGoToHelp),
        onCommand(cmd::FocusSecondary, &TOutlineWindow::CmFocusSecondary),
        // the results window
        onCommand(cmd::AddTopic, &TOutlineWindow::CmAddTopic),
        onCommand(cmd::WordSearch, &TOutlineWindow::CmWordSearch),
        onCommand(cmd::TitleSearch, &TOutlineWindow::CmTitleSearch),
        onCommand(cmd::TakeSearchPhrase, &TOutlineWindow::CmTakeSearchPhrase),
        onCommand(cmd::TopicGroups, &TOutlineWindow::CmTopicGroups),
        onCommand(cmd::RunHelpMacro, &TOutlineWindow::CmRunHelpMacro),
        onCommand(cmd::PrinterSetup, &TOutlineWindow::CmPrinterSetup),
        onCommand(cmd::PrintTopics, &TOutlineWindow::CmPrintTopics),
        onCommand(cmd::HistoryList, &TOutlineWindow::CmHistoryList),
    };
    return table;
}

bool TOutlineWindow::Create() {
    const auto screen = app().desktop().screenRect();
    const OutlinePlacement placement =
        PlaceOutline(Rect{screen.left, screen.top, screen.right, screen.bottom},
                     helpDocumentRect(app()), modes_);
    if (auto menu = loadMenu(placement.menuName))
        setMenu(std::move(*menu));

    TopicTable& table = project_.Table;
    table.Selection = 0;
    table.TopicCount = 0;
    table.NumLevels = table.DisplayDepth = TopicTable::DefaultNumLevels;
    project_.Display.IndentPoints = DisplaySettings::DefaultIndentPoints;
    project_.Display.LineSpace = 15;
    setScroller(Scroller(kColumnUnit, project_.Display.LineSpace, 80, 50));
    KeepFocus = ShowContext = DragActive = false;
    ResultsWindow = 0;
    createdRect_ = placement.rect;

    return create(WindowSpec{.className = kOutlineClass,
                             .title = modes_.companion() ? kCrossReferenceCaption : "",
                             .style = WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL,
                             .rect = placement.rect,
                             .visible = false,
                             .topMost = modes_.companion(),
                             .icon = "PathwiseIcn"});
}

MessageResult TOutlineWindow::wmSize(const Message& m) {
    ClientRect = Rect{0, 0, loWord(m.lparam), hiWord(m.lparam)};
    return {};
}

// ---- navigation --------------------------------------------------------------

void TOutlineWindow::ScrollToCurrent() {
    const TopicTable& table = project_.Table;
    int hidden = 0;
    for (TopicNumber t = 0; t < table.TopicCount; ++t) {
        const bool shown = table.IsShown(t);
        if (t == table.Selection) {
            if (shown)
                CurrentRow = static_cast<std::int16_t>(t - hidden);
            break;
        }
        if (!shown)
            ++hidden;
    }
    Scroller* scroller = this->scroller();
    const int lineSpace = std::max<int>(1, project_.Display.LineSpace);
    const int d = CurrentRow - scroller->y();
    const int n = ClientRect.height() / lineSpace;
    bool moved = false;
    if (d < 2)
        moved = scroller->scrollTo(0, CurrentRow - 2);
    else if (d > n - 2)
        moved = scroller->scrollTo(0, CurrentRow - n + 2);
    if (moved) {
        scrollerChanged();
        invalidate();
    }
}

void TOutlineWindow::SelectionChanged() {
    ScrollToCurrent();
    if (KeepFocus)
        ShowTopic(project_.Table.Selection); // the viewer's report repaints
    else
        invalidate();
}

void TOutlineWindow::ShowCurrent() {
    TopicTable& table = project_.Table;
    table.Selection = table.BackToShown(table.Selection);
    ScrollToCurrent();
    invalidate();
}

void TOutlineWindow::RefreshView() {
    ScrollToCurrent();
    invalidate();
    const TopicTable& table = project_.Table;
    setTitle(OutlineCaption(CaptionState{modes_.CrossRefMode, project_.Files.HelpBaseName,
                                         table.DisplayDepth, table.NumLevels, table.OpenedCount}));
    ReadColours();
}

void TOutlineWindow::ReadColours() {
    const std::string& file = project_.Files.SettingsFile;
    DisplaySettings& display = project_.Display;
    display.SelectionBarColor = ParseColourText(
        state_.Settings.readString("LODESTAR", "BackGndColor", "0,255,255", 25, file));
    display.LevelColors[0] = 0;
    for (int n = 1; n < DisplaySettings::ColouredLevels; ++n)
        display.LevelColors[n] = ParseColourText(state_.Settings.readString(
            "LODESTAR", "ColorLevel" + std::to_string(n), "0,0,0", 25, file));
}

void TOutlineWindow::RunCommand(int command) {
    handle(commandMessage(hwnd(), command));
}

// ---- painting ----------------------------------------------------------------

// Draws the shown rows inside the client area; the scroll position moves the
// drawing, so row r lies at r × LineSpace less the first visible row's top.
void TOutlineWindow::paint(PaintContext& context, Rect) {
    const TopicTable& table = project_.Table;
    const int lineSpace = project_.Display.LineSpace;
    const int pageTop = scroller()->y() * lineSpace;
    const int pageLeft = scroller()->x() * kColumnUnit;
    std::fill_n(HiddenBefore.begin(), std::max<int>(0, table.TopicCount), 0);
    int hidden = 0;
    int shownRows = 0;
    for (TopicNumber t = 0; t < table.TopicCount; ++t) {
        if (!table.IsShown(t)) {
            ++hidden;
            continue;
        }
        ++shownRows;
        const int row = t - hidden;
        const int y = row * lineSpace;
        HiddenBefore[row] = static_cast<std::int16_t>(hidden);
        if (y < pageTop || y - pageTop > ClientRect.height())
            continue;
        PaintRow(context, t, table.Topics[t].Level * project_.Display.IndentPoints - pageLeft,
                 y - pageTop);
    }
    shownRows_ = shownRows;
    if (scroller()->xRange() != 40 || scroller()->yRange() != shownRows - 1) {
        scroller()->setRange(40, shownRows - 1);
        scrollerChanged();
    }
}

void TOutlineWindow::PaintRow(PaintContext& context, TopicNumber t, int x, int y) {
    const TopicRecord& topic = project_.Table.Topics[t];
    const DisplaySettings& display = project_.Display;
    const bool selected = t == project_.Table.Selection;
    if (t != 0) {
        context.drawBitmap(Point{x, y}, kNodePicture, NodePicture(t));
        x += kNodePictureSpace;
    }
    const std::string text =
        ShowContext ? std::string(topic.ContextString) + " :     " + std::string(topic.Title)
                    : std::string(topic.Title);
    UseRowColours(context, display, selected, topic.Level);
    context.drawText(Point{x, y}, text);
}

// Children shown: "OpenLevel"; children hidden: "MoreLevels"; none: "LeafNode".
const char* TOutlineWindow::NodePicture(TopicNumber t) const {
    const TopicTable& table = project_.Table;
    if (!table.HasChildren(t))
        return "LeafNode";
    const bool childrenShown =
        table.IsOpened(t + 1) || table.Topics[t + 1].Level <= table.DisplayDepth;
    return childrenShown ? "OpenLevel" : "MoreLevels";
}

// ---- what a load asks of the window --------------------------------------------

void TOutlineWindow::showMessage(std::string_view text, std::string_view caption) {
    messageBox(app(), 0, std::string(text), std::string(caption), MB_OK); // no owner
}

void TOutlineWindow::showWaitDialog() {
    waitDialog_ = std::make_unique<Dialog>(app(), *loadDialogTemplate("WaitMessageDlg"), hwnd());
    waitDialog_->centreOnDesktop();
    waitDialog_->createModeless();
    // Seen before the load starts; what arrives meanwhile runs after the load.
    app().paintNow();
}

void TOutlineWindow::hideWaitDialog() {
    if (waitDialog_)
        waitDialog_->destroy();
    waitDialog_.reset();
}

// The viewer's report of the topic it shows, taken from the library.
TopicNumber TOutlineWindow::monitorSelect(TopicNumber current) {
    return links_.TakeHelpSelection(current);
}

void TOutlineWindow::setVerticalScrollUnit(int pixels) {
    scroller()->setUnits(kColumnUnit, pixels);
    scrollerChanged();
}

void TOutlineWindow::endProgram(int exitCode) {
    app().quit(exitCode);
}

} // namespace pathwise::tracker
