/*
 * Runs the save-name dialog. It starts from the tracker state's pending name and lists the groups
 * the dialogs show. Clicking a group copies its name into the field and makes that group current.
 * OK keeps the typed name only when GroupNameProblem finds nothing wrong and ends with 1; Cancel
 * ends with 0.
 */
#include "groups/GroupNameDialog.h"

#include "groups/TopicGroup.h"
#include "outline/TrackerState.h"
#include "resources/TrackerDialogs.h"
#include "search/DialogPlacement.h"
#include "window/Application.h"
#include "window/Edit.h"
#include "window/ListBox.h"
#include "window/MessageBox.h"
#include "window/Messages.h"

namespace pathwise::tracker {

using namespace window;

namespace {

enum Control { NameField = 101, GroupList = 102 };

constexpr const char* kCaption = "Save Topic Group";

} // namespace

GroupNameDialog::GroupNameDialog(Application& app, Hwnd owner, TrackerState& state)
    : Dialog(app, *loadDialogTemplate("GroupNameDlg"), owner), state_(state) {}

bool GroupNameDialog::onInitDialog() {
    // The field takes at most NameCapacity characters, the same length FromValue keeps of a stored
    // name.
    if (auto* field = control<Edit>(NameField))
        field->limitText(TopicGroup::NameCapacity);
    setItemText(NameField, state_.GroupNameText);
    ListBox* list = control<ListBox>(GroupList);
    const TopicGroupList& groups = state_.Groups;
    for (int i = 0; i < groups.Listed(); ++i)
        (void)list->addString(groups.At(i).Name);
    // The list's prefix search starts after the first entry and wraps round.
    (void)list->selectString(0, state_.GroupNameText);
    PlaceDialogBesideTracker(*this);
    (void)app().desktop().setFocus(hwnd());
    return false;
}

void GroupNameDialog::onCommand(int id, int code) {
    switch (id) {
    case GroupList:
        if (code == LBN_SELCHANGE)
            GroupChosen();
        return;
    case IDOK:
        TakeName();
        return;
    case IDCANCEL:
        end(0);
        return;
    default:
        Dialog::onCommand(id, code);
        return;
    }
}

void GroupNameDialog::GroupChosen() {
    const int chosen = control<ListBox>(GroupList)->currentSelection();
    // A selection outside the groups, such as -1 for none, changes nothing.
    if (!state_.Groups.Has(chosen))
        return;
    state_.CurrentGroup = static_cast<std::int16_t>(chosen);
    setItemText(NameField, state_.Groups.At(chosen).Name);
}

// A name that would not be stored as typed is not taken: the user is told
// why and types another.
void GroupNameDialog::TakeName() {
    // The text is cut to NameCapacity before it is checked, so the check sees exactly what would
    // be stored: a 50-character name is checked and kept as its first 39.
    const std::string typed = itemText(NameField).substr(0, TopicGroup::NameCapacity);
    if (const auto problem = GroupNameProblem(typed)) {
        messageBox(app(), hwnd(), *problem, kCaption, MB_OK | MB_ICONEXCLAMATION);
        (void)app().desktop().setFocus(itemHandle(NameField));
        return;
    }
    name_ = typed;
    // The caller reads Name() only after execute() has returned 1.
    end(1);
}

} // namespace pathwise::tracker
