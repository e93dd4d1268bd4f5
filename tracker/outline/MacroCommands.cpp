// The help macros of the File menu: command 145 (Run Help Macro) and
// command 136 (Printer Setup).

#include "outline/HelpMacroDialog.h"
#include "outline/TOutlineWindow.h"
#include "profile/PrivateProfile.h"
#include "window/Application.h"
#include "window/MessageBeep.h"
#include "window/MessageBox.h"

namespace pathwise::tracker {

using namespace window;

// The macro typed runs in the viewer; marked for auto execution, the macro
// (the one typed, or after Cancel the one kept) becomes the project's
// start-up macro, and an empty one means none.
void TOutlineWindow::CmRunHelpMacro() {
    HelpMacroDialog dialog(*this);
    if (dialog.execute() == 1)
        (void)RunHelpMacro(MacroText);
    if (!SaveMacro)
        return;
    if (!profile::writePrivateProfileString("LODESTAR", "AutoexecMacro", MacroText,
                                            project_.Files.SettingsFile)) {
        messageBeep(app());
        messageBox(app(), hwnd(), "Unable to write AutoexecMacro to file", "Error", MB_OK);
    }
}

// Command 136.
void TOutlineWindow::CmPrinterSetup() {
    (void)RunHelpMacro("PrinterSetup()");
}

} // namespace pathwise::tracker
