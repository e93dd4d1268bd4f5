// How many levels the outline shows, and the opening and closing of single
// nodes. Every level command first forgets the nodes opened one by one.

#include "TrackerCommands.h"
#include "outline/TOutlineWindow.h"

#include <algorithm>

namespace pathwise::tracker {

namespace {

// The most slots a node may find in use before an opening empties the list.
constexpr int kOpenedSlotsBeforeClear = TopicTable::Capacity - 1;

} // namespace

void TOutlineWindow::StepBackToDepth() {
    TopicTable& table = project_.Table;
    while (table.Selection > 0 && table.Topics[table.Selection].Level > table.DisplayDepth)
        --table.Selection;
}

// Command 12, "<=": one level less, never below 1.
void TOutlineWindow::CmCollapseLevel() {
    TopicTable& table = project_.Table;
    table.ClearOpened();
    if (table.DisplayDepth > 1)
        --table.DisplayDepth;
    StepBackToDepth();
    RefreshView();
}

// Command 13, "=>": one level more, never beyond the project's levels. The
// selection stays where it is.
void TOutlineWindow::CmExpandLevel() {
    TopicTable& table = project_.Table;
    table.ClearOpened();
    if (table.DisplayDepth < table.NumLevels)
        ++table.DisplayDepth;
    RefreshView();
}

// Command 14: every level. Already at full depth, nothing is repainted.
void TOutlineWindow::CmAllLevels() {
    TopicTable& table = project_.Table;
    table.ClearOpened();
    if (table.DisplayDepth == table.NumLevels)
        return;
    table.DisplayDepth = table.NumLevels;
    RefreshView();
    SelectionChanged();
}

// Commands 128 to 130: up to level 1, 2 or 3; a depth the project does not
// reach leaves the depth as it is.
void TOutlineWindow::DisplayUpTo(int depth) {
    TopicTable& table = project_.Table;
    table.ClearOpened();
    if (depth == 1 || table.NumLevels >= depth)
        table.DisplayDepth = static_cast<std::int16_t>(depth);
    StepBackToDepth();
    RefreshView();
}

void TOutlineWindow::CmLevel1() {
    DisplayUpTo(1);
}

void TOutlineWindow::CmLevel2() {
    DisplayUpTo(2);
}

void TOutlineWindow::CmLevel3() {
    DisplayUpTo(3);
}

// A node whose children are shown is closed: one opened by itself loses its
// opened topics; one open because of the depth collapses the whole outline
// to its own level. Any other node opens its direct children.
void TOutlineWindow::ToggleNode() {
    const TopicTable& table = project_.Table;
    const TopicNumber c = table.Selection;
    if (c < 0 || c >= table.TopicCount - 1)
        return; // the last topic has no children
    const bool openedByItself = table.IsOpened(static_cast<TopicNumber>(c + 1));
    const bool childrenShown = openedByItself || table.Topics[c + 1].Level <= table.DisplayDepth;
    if (table.HasChildren(c) && childrenShown) {
        if (openedByItself) {
            CloseNode(c);
            RefreshView();
            return;
        }
        const int level = table.Topics[c].Level;
        RunCommand(level == 1 ? cmd::Level1 : level == 2 ? cmd::Level2 : cmd::Level3);
        return;
    }
    OpenNode(c);
    RefreshView();
}

// Frees the first slot of each topic below c; the count of slots stays, so
// the caption keeps its "++" until a level command empties the list.
void TOutlineWindow::CloseNode(TopicNumber c) {
    TopicTable& table = project_.Table;
    const int level = table.Topics[c].Level;
    const int slots = std::clamp<int>(table.OpenedCount, 0, TopicTable::Capacity);
    for (int t = c + 1; t < table.TopicCount && table.Topics[t].Level > level; ++t) {
        auto* slot = std::find(table.OpenedTopics.begin(), table.OpenedTopics.begin() + slots, t);
        if (slot != table.OpenedTopics.begin() + slots)
            *slot = 0;
    }
}

// Appends the direct children of c, up to the next topic of c's level. A
// level-0 node opens nothing.
void TOutlineWindow::OpenNode(TopicNumber c) {
    TopicTable& table = project_.Table;
    if (table.OpenedCount >= kOpenedSlotsBeforeClear)
        table.ClearOpened();
    const int level = table.Topics[c].Level;
    if (level == 0)
        return;
    for (int t = c + 1; t < table.TopicCount && table.Topics[t].Level != level; ++t) {
        const auto topic = static_cast<TopicNumber>(t);
        if (table.Topics[t].Level == level + 1 && !table.IsOpened(topic))
            table.AddOpened(topic);
    }
}

} // namespace pathwise::tracker
