#include "SampleWindow.h"

#include "window/Application.h"
#include "window/MessageBox.h"
#include "window/PaintContext.h"

#include <algorithm>
#include <array>

namespace pathwise::qt::sample {

using namespace pathwise::window;

namespace {

constexpr int kIndent = 16;
constexpr int kPicture = 14;
constexpr std::array<Color, 4> kLevelColors{Color::rgb(0, 0, 160), Color::rgb(0, 110, 0),
                                            Color::rgb(150, 0, 0), Color::rgb(110, 0, 110)};

std::vector<SampleRow> sampleRows() {
    return {{0, "Overview"},
            {1, "Getting started"},
            {2, "Opening a help file"},
            {2, "The outline window"},
            {3, "Levels and nodes"},
            {3, "The selection bar"},
            {1, "Searching"},
            {2, "Word search"},
            {2, "Title search"},
            {1, "Topic groups"},
            {0, "Reference"},
            {1, "Short cut keys"},
            {1, "Display options"},
            {0, "Index"}};
}

} // namespace

SampleWindow::SampleWindow(Application& app) : Responds(app), rows_(sampleRows()) {}

const ResponseTable<SampleWindow>& SampleWindow::responseTable() {
    static const ResponseTable<SampleWindow> table{
        onCommand(cmKeepFocus, &SampleWindow::cmKeepFocusToggled),
        onCommand(cmTopMost, &SampleWindow::cmTopMostToggled),
        onCommand(cmQuit, &SampleWindow::cmQuitChosen),
        onCommand(cmAbout, &SampleWindow::cmAboutChosen),
        onCommand(cmCollapse, &SampleWindow::cmUp),
        onCommand(cmExpand, &SampleWindow::cmDown),
        onMessage(WM_VSCROLL, &SampleWindow::wmVScroll),
        onMessage(WM_HSCROLL, &SampleWindow::wmHScroll),
        onMessage(WM_KEYDOWN, &SampleWindow::wmKeyDown),
        onMessage(WM_LBUTTONDOWN, &SampleWindow::wmLButtonDown),
    };
    return table;
}

Menu SampleWindow::sampleMenu() {
    using I = MenuItem;
    return Menu{
        I::popupOf("&File", {I::item(cmOpen, "&Open Another Help File"),
                             I::item(5, "Current File &Information\t(Ctrl-I)"), I::separator(),
                             I::item(cmQuit, "&Quit Sample\t(Ctrl-Q)")}),
        I::popupOf("&Display", {I::item(cmKeepFocus, "&Keep Focus \t(Ctrl-F)", {.checked = true}),
                                I::item(22, "Show Cont&ext Strings\t(Ctrl-E)"),
                                I::item(cmTopMost, "&Top Most Position"), I::separator(),
                                I::item(23, "Set Display &Options..\t(Ctrl-O)", {.grayed = true})}),
        I::item(cmCollapse, "<="),
        I::popupOf("&I", {I::item(128, "Display up to Level &1"),
                          I::item(14, "&All Levels    \t(Ctrl-A)")}),
        I::item(cmExpand, "=>"),
        I::popupOf("&Help",
                   {I::item(132, "&How to use Sample\t(F1)"), I::item(cmAbout, "&About...")},
                   {.rightAligned = true}),
    };
}

void SampleWindow::paint(PaintContext& context, Rect) {
    rowHeight_ = std::max(context.lineHeight(), kPicture + 3);
    if (Scroller* scroller = this->scroller()) {
        const int visibleRows = std::max(1, clientSize().height / rowHeight_);
        scroller->setUnits(8, rowHeight_);
        scroller->setRange(40, static_cast<int>(rows_.size()) - visibleRows);
        scrollerChanged();
    }
    const Point offset = scroller() ? scroller()->paintOffset() : Point{};
    for (int row = 0; row < static_cast<int>(rows_.size()); ++row)
        paintRow(context, row, row * rowHeight_ - offset.y);
}

void SampleWindow::paintRow(PaintContext& context, int row, int y) {
    const SampleRow& data = rows_[static_cast<std::size_t>(row)];
    const int x = 4 + data.level * kIndent - (scroller() ? scroller()->paintOffset().x : 0);
    const bool last = row + 1 == static_cast<int>(rows_.size());
    const bool parent = !last && rows_[static_cast<std::size_t>(row) + 1].level > data.level;
    context.drawBitmap({x, y + 1}, {kPicture, kPicture + 1}, parent ? "OpenLevel" : "LeafNode");
    const bool selected = row == selection_;
    context.setTextColor(selected ? context.systemColor(SystemColor::highlightText)
                                  : kLevelColors[static_cast<std::size_t>(data.level) % 4]);
    context.setBackgroundColor(selected ? context.systemColor(SystemColor::highlight)
                                        : context.systemColor(SystemColor::window));
    context.drawText({x + kPicture + 4, y + (rowHeight_ - context.lineHeight()) / 2}, data.title);
}

void SampleWindow::toggleCheck(int command) {
    const auto state = menu()->itemState(command);
    menu()->checkItem(command, !(state && state->checked));
    menuChanged();
}

void SampleWindow::cmKeepFocusToggled() {
    toggleCheck(cmKeepFocus);
}

void SampleWindow::cmTopMostToggled() {
    toggleCheck(cmTopMost);
    setTopMost(menu()->itemState(cmTopMost)->checked);
}

void SampleWindow::cmQuitChosen() {
    app().post(hwnd(), WM_CLOSE);
}

void SampleWindow::cmAboutChosen() {
    (void)messageBox(app(), hwnd(),
                     "Pathwise sample\n\nA small window to look at the Qt host with: menus, "
                     "scroll bars, painted rows, dialogs and message boxes.",
                     "About Sample", MB_OK | MB_ICONASTERISK);
}

void SampleWindow::cmUp() {
    select(selection_ - 1);
}

void SampleWindow::cmDown() {
    select(selection_ + 1);
}

void SampleWindow::select(int row) {
    selection_ = std::clamp(row, 0, static_cast<int>(rows_.size()) - 1);
    invalidate();
}

void SampleWindow::scroll(ScrollAxis axis, const Message& m) {
    if (scroller() != nullptr &&
        scroller()->applyScrollCode(axis, static_cast<int>(m.wparam), loWord(m.lparam))) {
        scrollerChanged();
        invalidate();
    }
}

MessageResult SampleWindow::wmVScroll(const Message& m) {
    scroll(ScrollAxis::vertical, m);
    return {};
}

MessageResult SampleWindow::wmHScroll(const Message& m) {
    scroll(ScrollAxis::horizontal, m);
    return {};
}

MessageResult SampleWindow::wmKeyDown(const Message& m) {
    if (m.wparam == VK_UP)
        select(selection_ - 1);
    else if (m.wparam == VK_DOWN)
        select(selection_ + 1);
    return {};
}

MessageResult SampleWindow::wmLButtonDown(const Message& m) {
    const int y = hiWord(m.lparam) + (scroller() ? scroller()->paintOffset().y : 0);
    select(y / std::max(1, rowHeight_));
    return {};
}

} // namespace pathwise::qt::sample
