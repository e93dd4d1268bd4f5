// The results window's side of the topic groups: command 139 (Save Group)
// and command 141 (Delete Group).

#include "groups/GroupCaption.h"
#include "groups/GroupNameDialog.h"
#include "groups/TopicGroupStore.h"
#include "outline/TOutlineWindow.h"
#include "search/TResultsWindow.h"
#include "window/Application.h"
#include "window/MessageBeep.h"
#include "window/MessageBox.h"

#include <new>

namespace pathwise::tracker {

using namespace window;

// Command 139.
void TResultsWindow::CmSaveGroup() {
    // A group without topics would be of no use: the save is refused.
    if (list_.Count == 0) {
        messageBox(app(), hwnd(), "There are no topics in the list to save as a group.",
                   "Save Topic Group", MB_OK);
        return;
    }
    outline_.LoadGroups();
    const TopicGroupList& groups = state_.Groups;
    if (groups.Has(state_.CurrentGroup)) {
        state_.GroupNameText = groups.At(state_.CurrentGroup).Name;
    } else if (const auto name = GroupNameInCaption(title())) {
        const int found = groups.Find(*name);
        if (found >= 0)
            state_.CurrentGroup = static_cast<std::int16_t>(found);
        state_.GroupNameText = *name;
    } else {
        state_.GroupNameText.clear();
    }
    GroupNameDialog dialog(app(), hwnd(), state_);
    if (dialog.execute() != 1)
        return;
    SaveGroupAs(dialog.Name());
}

// A name no group bears makes a new group; a name one bears asks whether to
// make another group of that name or to replace the current group. Without
// a current group, the group of that name is the one replaced.
void TResultsWindow::SaveGroupAs(const std::string& name) {
    TopicGroupList& groups = state_.Groups;
    const std::string& file = project_.Files.SettingsFile;
    std::string value;
    try {
        value = FreshGroupValue(name, list_);
    } catch (const std::bad_alloc&) {
        messageBox(app(), app().desktop().focus(), "Insufficient Memory", "Error", MB_OK);
        return;
    }
    const int existing = groups.Find(name);
    const bool addGroup =
        existing < 0 || messageBox(app(), hwnd(), "Do you want to create a new topic group?",
                                   "Group already exists", MB_YESNO | MB_DEFBUTTON2) == IDYES;
    GroupWrite written = GroupWrite::groupNotWritten;
    if (addGroup) {
        // The dialogs list 30 groups; a 31st would never be seen.
        if (groups.Count() >= TopicGroupList::Capacity) {
            messageBox(app(), hwnd(), "Cannot keep more than 30 topic groups.", "Save Topic Group",
                       MB_OK);
            return;
        }
        written = AddTopicGroup(groups, value, file);
        if (written != GroupWrite::groupNotWritten)
            state_.CurrentGroup = static_cast<std::int16_t>(groups.Count() - 1);
    } else {
        const int target = groups.Has(state_.CurrentGroup) ? state_.CurrentGroup : existing;
        written = ReplaceTopicGroup(groups, target, value, file);
        state_.CurrentGroup = static_cast<std::int16_t>(target);
    }
    if (written == GroupWrite::groupNotWritten) {
        outline_.TellGroupError("Unable to write TopicGroup to file");
        return;
    }
    if (written == GroupWrite::countNotWritten) {
        outline_.TellGroupError("Unable to write NumGroups to file");
        return;
    }
    state_.GroupNameText = name;
    setTitle(GroupCaption(name));
    invalidate();
}

// Command 141. The groups are loaded first in every case, so that the
// group the window shows is found where it is now.
void TResultsWindow::CmDeleteGroup() {
    outline_.LoadGroups();
    if (state_.CurrentGroup != -1) {
        if (messageBox(app(), hwnd(), "Sure you want to delete this group?", "Confirm", MB_YESNO) !=
            IDYES)
            return;
        if (outline_.DeleteGroup(state_.CurrentGroup))
            handle(WM_CLOSE);
        return;
    }
    // The whole name after "Group:", blanks and all, so that a name with a
    // blank deletes that group and never another one named by its first word.
    const auto name = GroupNameInCaption(title());
    const int found = name ? state_.Groups.Find(*name) : -1;
    if (found < 0) {
        messageBeep(app());
        return;
    }
    state_.CurrentGroup = static_cast<std::int16_t>(found);
    if (outline_.DeleteGroup(found))
        handle(WM_CLOSE);
}

} // namespace pathwise::tracker
