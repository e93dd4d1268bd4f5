// The outline window's side of the topic groups: command 138 and its
// dialog, loading the groups, opening one into the results window and
// beginning a new one.

#include "TrackerCommands.h"
#include "groups/GroupCaption.h"
#include "groups/TopicGroupDialog.h"
#include "groups/TopicGroupStore.h"
#include "outline/TOutlineWindow.h"
#include "search/TResultsWindow.h"
#include "window/Application.h"
#include "window/MessageBeep.h"
#include "window/MessageBox.h"

#include <algorithm>
#include <new>
#include <vector>

namespace pathwise::tracker {

using namespace window;

namespace {

constexpr const char* kNewGroupCaption = "Search Group";

} // namespace

void TOutlineWindow::LoadGroups() {
    try {
        ReadGroups();
    } catch (const std::bad_alloc&) {
        // The groups could not all be read: none is offered, as with a
        // project that keeps none.
        state_.Groups = {};
        state_.CurrentGroup = -1;
        messageBox(app(), hwnd(), "Insufficient Memory", "System Error", MB_OK);
    }
}

void TOutlineWindow::ReadGroups() {
    const TopicGroupList before = state_.Groups;
    GroupLoad load = LoadTopicGroups(project_.Files.SettingsFile);
    // One beep for each dropped key (a few at most: a hand-edited "NumGroups"
    // far too high does not ring on and on).
    for (int i = 0; i < std::min(load.Gaps, TopicGroupList::Capacity); ++i)
        messageBeep(app());
    if (!load.CountWritten)
        messageBeep(app());
    const int current = state_.CurrentGroup;
    state_.CurrentGroup =
        static_cast<std::int16_t>(before.Has(current) ? load.List.Locate(before.At(current)) : -1);
    state_.Groups = std::move(load.List);
}

// A new project: its groups, none of them shown yet.
void TOutlineWindow::reloadTopicGroups() {
    state_.CurrentGroup = -1;
    LoadGroups();
}

void TOutlineWindow::TellGroupError(const std::string& text) {
    messageBeep(app());
    messageBox(app(), app().desktop().focus(), text, "Error", MB_OK);
}

bool TOutlineWindow::DeleteGroup(int position) {
    if (!DeleteTopicGroup(state_.Groups, position, project_.Files.SettingsFile)) {
        TellGroupError("Unable to write TopicGroup to file");
        return false;
    }
    // The groups after the deleted one moved up by one.
    if (state_.CurrentGroup == position)
        state_.CurrentGroup = -1;
    else if (state_.CurrentGroup > position)
        --state_.CurrentGroup;
    return true;
}

// Command 138 (also posted by the library's TOPICGROUP).
void TOutlineWindow::CmTopicGroups() {
    if (SearchDialogAlreadyOpen())
        return;
    LoadGroups();
    int chosen = TopicGroupDialog::Closed;
    {
        TopicGroupDialog dialog(*this);
        chosen = dialog.execute();
    }
    state_.Search.SearchDialogOpen = false;
    if (chosen == TopicGroupDialog::ShowGroup)
        OpenGroup();
    else if (chosen == TopicGroupDialog::NewGroup)
        DefineNewGroup();
}

void TOutlineWindow::OpenGroup() {
    ResultList& list = state_.Results;
    list.Clear();
    if (!state_.Groups.Has(state_.CurrentGroup))
        return;
    // A copy: making the results window sets CurrentGroup to -1.
    TopicGroup group;
    std::vector<int> numbers;
    try {
        group = state_.Groups.At(state_.CurrentGroup);
        numbers = group.TopicNumbers();
    } catch (const std::bad_alloc&) {
        // The group's topics could not be read: the window opens on the
        // topics read so far, that is none.
        messageBox(app(), hwnd(), "Out of memory", "Search Error", MB_OK);
    }
    const TopicTable& table = project_.Table;
    bool outsideTable = false;
    for (const int number : numbers) {
        // A group saved for an older version of the help file may name
        // topics this one lacks: they are left out, with a beep.
        if (number < 0 || number >= table.TopicCount) {
            outsideTable = true;
            continue;
        }
        if (!list.AddHit(table, static_cast<TopicNumber>(number))) {
            TellTooManyTopics();
            break;
        }
    }
    if (outsideTable)
        messageBeep(app());
    if (TResultsWindow* results = PresentResults(GroupCaption(group.Name)))
        (void)app().post(results->hwnd(), WM_COMMAND, cmd::ApplySortOrder);
}

// "Define New Group": an empty results window, or the open one emptied if
// the user wishes, captioned for a new group. No group is shown in it, so
// none is current.
void TOutlineWindow::DefineNewGroup() {
    TResultsWindow* results = Results();
    if (results == nullptr) {
        state_.Results.Clear();
        (void)OpenResultsWindow(kNewGroupCaption);
        return;
    }
    if (messageBox(app(), hwnd(), "Do you want to clear current entries in Search Window?",
                   "Confirm New Group", MB_YESNO) == IDYES)
        state_.Results.Clear();
    state_.CurrentGroup = -1;
    results->setTitle(kNewGroupCaption);
    results->invalidate();
    (void)app().desktop().setFocus(results->hwnd());
}

} // namespace pathwise::tracker
