/*
 * Shows the group chooser. On opening it lists the groups the dialogs show and preselects those
 * holding the outline table's selected topic; it also marks the search dialog open. The buttons
 * set CurrentGroup or delete a group. Each one then ends the dialog with a Result that
 * CmTopicGroups acts on once the dialog is gone.
 */
#include "groups/TopicGroupDialog.h"

#include "outline/TOutlineWindow.h"
#include "resources/TrackerDialogs.h"
#include "search/DialogPlacement.h"
#include "window/Application.h"
#include "window/ListBox.h"
#include "window/MessageBox.h"
#include "window/Messages.h"

#include <cstdio>

namespace pathwise::tracker {

using namespace window;

namespace {

enum Control { GroupList = 101, DefineNewGroup = 102, DeleteGroup = 103, MatchText = 104 };

std::string MatchCountText(std::size_t count) {
    char text[64];
    // The count is at most Capacity (30), because Matching checks only the listed groups, so the
    // cast for %d keeps its value.
    std::snprintf(text, sizeof text, "The current help topic matches %d of the groups.",
                  static_cast<int>(count));
    return text;
}

} // namespace

TopicGroupDialog::TopicGroupDialog(TOutlineWindow& outline)
    : Dialog(outline.app(), *loadDialogTemplate("TopicGroupDlg"), outline.hwnd()),
      outline_(outline) {}

bool TopicGroupDialog::onInitDialog() {
    const TrackerState& state = outline_.State();
    const std::vector<int> matches = state.Groups.Matching(outline_.TheData().Table.Selection);
    ListBox* list = control<ListBox>(GroupList);
    for (int i = 0; i < state.Groups.Listed(); ++i)
        (void)list->addString(state.Groups.At(i).Name);
    if (!matches.empty()) {
        setItemText(MatchText, MatchCountText(matches.size()));
        for (const int position : matches)
            (void)list->setSelected(position, true);
    }
    PlaceDialogBesideTracker(*this);
    (void)app().desktop().setFocus(hwnd());
    // CmTopicGroups clears this flag after execute returns, so the two bracket the dialog's life.
    outline_.State().Search.SearchDialogOpen = true;
    return false;
}

int TopicGroupDialog::FirstSelected() const {
    const std::vector<int> selected = control<ListBox>(GroupList)->selectedItems();
    // With several groups selected, the front of selectedItems is used; with none selected the
    // result is -1.
    return selected.empty() ? -1 : selected.front();
}

void TopicGroupDialog::onCommand(int id, int code) {
    TrackerState& state = outline_.State();
    switch (id) {
    case GroupList:
        if (code == LBN_DBLCLK)
            onCommand(IDOK, BN_CLICKED);
        return;
    case IDOK:
        // This is -1 when nothing is selected; OpenGroup then empties the results and returns,
        // since Has(-1) is false.
        state.CurrentGroup = static_cast<std::int16_t>(FirstSelected());
        end(ShowGroup);
        return;
    case DefineNewGroup:
        end(NewGroup);
        return;
    case DeleteGroup:
        DeleteSelected();
        // The dialog closes after Delete whether or not a group was deleted.
        end(Closed);
        return;
    case IDCANCEL:
        end(Closed);
        return;
    default:
        Dialog::onCommand(id, code);
        return;
    }
}

void TopicGroupDialog::DeleteSelected() {
    const int chosen = FirstSelected();
    if (chosen < 0)
        return;
    if (messageBox(app(), hwnd(), "Sure you want to delete this group?", "Confirm", MB_YESNO) !=
        IDYES)
        return;
    // The group the results window shows keeps being designated by
    // CurrentGroup; the chosen one is deleted.
    (void)outline_.DeleteGroup(chosen);
}

} // namespace pathwise::tracker
