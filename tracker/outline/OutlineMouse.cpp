// The mouse on the outline: a left press on a node picture opens or closes
// the node, on the text it selects the row (first press) or acts on it
// (second press) and starts a drag that the selection follows; a right press
// selects or shows the topic in the secondary window.
//
// The row map of the last paint names the topic of every shown row. Below
// the last shown row there is no topic to see: a press there does nothing
// (no selection, no drag, no node change), and a drag that passes there
// keeps the last shown row selected, so the selection never lands on a
// topic the user cannot see.

#include "TrackerCommands.h"
#include "outline/TOutlineWindow.h"
#include "window/Application.h"
#include "window/HelpWindowClasses.h"

#include <algorithm>

namespace pathwise::tracker {

using namespace window;

namespace {

constexpr int kNodePictureSpace = 20;
constexpr int kNoRow = -1;

unsigned keysOf(const Message& m) {
    return m.wparam;
}

int xOf(const Message& m) {
    return loWord(m.lparam);
}

// The pointer's y read as an unsigned 16-bit number: above the window it is
// a large value.
int unsignedYOf(std::int32_t lparam) {
    return static_cast<std::uint16_t>(hiWord(lparam));
}

} // namespace

// The shown row under the pointer, counted from the outline's first row.
int TOutlineWindow::RowAt(std::int32_t lparam) {
    return unsignedYOf(lparam) / std::max<int>(1, project_.Display.LineSpace) + scroller()->y();
}

// The topic a shown row stands for, or kNoRow below the last shown row.
TopicNumber TOutlineWindow::TopicOfRow(int row) const {
    if (row < 0 || row >= shownRows_ || row >= TopicTable::Capacity)
        return kNoRow;
    const int topic = row + HiddenBefore[row];
    return topic < project_.Table.TopicCount ? static_cast<TopicNumber>(topic) : kNoRow;
}

MessageResult TOutlineWindow::wmLButtonDown(const Message& m) {
    TopicTable& table = project_.Table;
    const TopicNumber topic = TopicOfRow(RowAt(m.lparam));
    if (topic == kNoRow)
        return {};
    if (xOf(m) < table.Topics[topic].Level * project_.Display.IndentPoints + kNodePictureSpace) {
        table.Selection = topic;
        ToggleNode();
        return {};
    }
    if (!DragActive) {
        DragActive = true;
        app().desktop().setCapture(hwnd());
    }
    if (topic != table.Selection) {
        table.Selection = topic;
        invalidate();
        return {};
    }
    PressOnSelected(keysOf(m));
    return {};
}

// A left press on the text of the selected topic.
void TOutlineWindow::PressOnSelected(unsigned keys) {
    if (keys & MK_RBUTTON)
        RunCommand(cmd::AddTopic);
    else if (keys & MK_CONTROL)
        RunCommand(cmd::TopicGroups);
    else
        ActOnSelection();
}

MessageResult TOutlineWindow::wmLButtonUp(const Message&) {
    if (DragActive) {
        DragActive = false;
        app().desktop().setCapture(0);
    }
    return {};
}

// Dragging with the left button alone: the selection follows the pointer;
// above the window the outline scrolls up a row per move, below it the rows
// beyond the visible ones are selected and scrolled into view.
MessageResult TOutlineWindow::wmMouseMove(const Message& m) {
    if (!DragActive || keysOf(m) != MK_LBUTTON)
        return {};
    TopicTable& table = project_.Table;
    const int row = RowAt(m.lparam);
    if (row >= 0 && row < table.TopicCount) {
        const Hwnd viewer = app().desktop().findWindow(window_class::HelpMain);
        if (viewer != 0 && app().desktop().focus() == viewer)
            return {};
        const TopicNumber topic = TopicOfRow(std::min(row, shownRows_ - 1));
        if (topic == kNoRow)
            return {};
        table.Selection = topic;
        SelectionChanged();
        return {};
    }
    if (unsignedYOf(m.lparam) > ClientRect.bottom &&
        scroller()->scrollTo(scroller()->x(), scroller()->y() - 1)) {
        scrollerChanged();
        invalidate();
    }
    return {};
}

MessageResult TOutlineWindow::wmRButtonDown(const Message& m) {
    TopicTable& table = project_.Table;
    const TopicNumber topic = TopicOfRow(RowAt(m.lparam));
    if (topic == kNoRow)
        return {};
    if (topic != table.Selection) {
        table.Selection = topic;
        invalidate();
        return {};
    }
    RightPressOnSelected(keysOf(m));
    return {};
}

// A right press on the selected topic; the right button never opens or
// closes nodes and never captures the mouse.
void TOutlineWindow::RightPressOnSelected(unsigned keys) {
    const TopicNumber topic = project_.Table.Selection;
    if (keys & (MK_CONTROL | MK_LBUTTON))
        RunCommand(cmd::AddTopic);
    else if (modes_.GoToMode)
        links_.HandOverTopic(project_.Table.Topics[topic].ContextString);
    else if (!modes_.CrossRefMode)
        ShowTopicSecondary(topic);
}

} // namespace pathwise::tracker
