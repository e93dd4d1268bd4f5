#include "search/PrintSelectDialog.h"

#include "outline/TOutlineWindow.h"
#include "profile/ProfileInt.h"
#include "resources/TrackerDialogs.h"
#include "search/DialogPlacement.h"
#include "search/PrintRange.h"
#include "window/Application.h"
#include "window/Edit.h"
#include "window/MessageBox.h"
#include "window/Messages.h"

#include <cstdio>

namespace pathwise::tracker {

using namespace window;

namespace {

enum Control {
    StartField = 101,
    EndField = 102,
    ClearPrevious = 103,
    StartHint = 104,
    EndHint = 105,
    RelatedTopics = 106,
    FinalTopic = 107,
    HintsButton = 108,
};

constexpr std::size_t kFieldLimit = 5;
constexpr std::size_t kDigitsRead = 4;

constexpr const char* kHints =
    "The topic numbers to print relate to the order of help topics displayed.\n\n"
    "The `Select all Related Topics' button will select all the topics under\n"
    "the current Start Topic Number (ie. those with a level numbering less than it).\n";

// A field's first four characters read as a number; no number reads as 0.
int FieldNumber(const std::string& text) {
    return profile::parseProfileInt(std::string_view(text).substr(0, kDigitsRead)).value_or(0);
}

} // namespace

PrintSelectDialog::PrintSelectDialog(TOutlineWindow& outline)
    : Dialog(outline.app(), *loadDialogTemplate("PrintSelectDlg"), outline.hwnd()),
      range_(outline.State().Print), search_(outline.State().Search),
      table_(outline.TheData().Table) {}

bool PrintSelectDialog::onInitDialog() {
    for (const int field : {StartField, EndField})
        if (auto* edit = control<Edit>(field))
            edit->limitText(kFieldLimit);
    const PrintRange chosen = range_;
    setItemText(StartField, std::to_string(chosen.Start));
    setItemText(EndField, std::to_string(chosen.End));
    ShowHint(StartHint, 1);
    ShowHint(EndHint, 1);
    PlaceDialogBesideTracker(*this);
    (void)app().desktop().setFocus(hwnd());
    checkButton(ClearPrevious, search_.ClearPreviousResults);
    search_.SearchDialogOpen = true;
    return false;
}

void PrintSelectDialog::ShowHint(int id, int from) {
    char text[48];
    std::snprintf(text, sizeof text, "(value %d - %d)", from, static_cast<int>(table_.TopicCount));
    setItemText(id, text);
}

void PrintSelectDialog::onCommand(int id, int code) {
    switch (id) {
    case StartField:
        if (code == EN_CHANGE)
            StartTyped();
        return;
    case EndField:
        if (code == EN_CHANGE)
            EndTyped();
        return;
    case ClearPrevious:
        checkButton(id, !isChecked(id));
        return;
    case RelatedTopics:
        checkButton(RelatedTopics, true);
        SetEnd(RelatedTopicsEnd(table_, range_.Start));
        return;
    case FinalTopic:
        checkButton(FinalTopic, true);
        SetEnd(table_.TopicCount);
        return;
    case HintsButton:
        messageBox(app(), hwnd(), kHints, "Some Simple Hints", MB_OK);
        return;
    case IDOK:
        search_.ClearPreviousResults = isChecked(ClearPrevious);
        end(1);
        search_.SearchDialogOpen = false;
        return;
    case IDCANCEL:
        end(0);
        search_.SearchDialogOpen = false;
        return;
    default:
        Dialog::onCommand(id, code);
        return;
    }
}

// A start of 0 or less becomes 1, one beyond the last topic gives the old
// start back, and the field shows the correction at once; a valid start is
// copied into the end field.
void PrintSelectDialog::StartTyped() {
    const std::int16_t old = range_.Start;
    const int typed = FieldNumber(itemText(StartField));
    checkButton(RelatedTopics, false);
    checkButton(FinalTopic, false);
    if (typed <= 0 || typed > table_.TopicCount) {
        range_.Start = typed <= 0 ? std::int16_t{1} : old;
        // Rewritten only when it differs: the rewrite notifies a change too.
        const std::string corrected = std::to_string(range_.Start);
        if (itemText(StartField) != corrected)
            setItemText(StartField, corrected);
        (void)app().desktop().setFocus(hwnd());
        return;
    }
    range_.Start = static_cast<std::int16_t>(typed);
    setItemText(EndField, itemText(StartField));
    ShowHint(EndHint, range_.Start);
}

// The end is taken as typed; the print command bounds it.
void PrintSelectDialog::EndTyped() {
    range_.End = static_cast<std::int16_t>(FieldNumber(itemText(EndField)));
}

void PrintSelectDialog::SetEnd(int end) {
    range_.End = static_cast<std::int16_t>(end);
    setItemText(EndField, std::to_string(range_.End));
}

} // namespace pathwise::tracker
