#include "outline/HelpMacroDialog.h"

#include "outline/TOutlineWindow.h"
#include "resources/TrackerDialogs.h"
#include "search/DialogPlacement.h"
#include "window/Application.h"
#include "window/Edit.h"
#include "window/Messages.h"

namespace pathwise::tracker {

using namespace window;

namespace {

enum Control { MacroField = 101, SaveForAutoExecute = 102 };

} // namespace

HelpMacroDialog::HelpMacroDialog(TOutlineWindow& outline)
    : Dialog(outline.app(), *loadDialogTemplate("HelpCommandDlg"), outline.hwnd()),
      outline_(outline) {}

bool HelpMacroDialog::onInitDialog() {
    if (auto* field = control<Edit>(MacroField))
        field->limitText(MacroCapacity);
    setItemText(MacroField, outline_.MacroText);
    checkButton(SaveForAutoExecute, outline_.SaveMacro);
    PlaceDialogBesideTracker(*this);
    (void)app().desktop().setFocus(hwnd());
    return false;
}

void HelpMacroDialog::onCommand(int id, int code) {
    switch (id) {
    case SaveForAutoExecute:
        checkButton(id, !isChecked(id));
        return;
    case IDOK:
        outline_.MacroText = itemText(MacroField).substr(0, MacroCapacity);
        outline_.SaveMacro = isChecked(SaveForAutoExecute);
        end(1);
        return;
    case IDCANCEL:
        end(0);
        return;
    default:
        Dialog::onCommand(id, code);
        return;
    }
}

} // namespace pathwise::tracker
