// The commands of the start-up: 50 (follow the help file registered with the
// library), 3 (open another help file) and 100 (reopen the one tracked before).

#include "TrackerCommands.h"
#include "helplink/HelpWindows.h"
#include "outline/HelpMacroDialog.h"
#include "outline/TOutlineWindow.h"
#include "profile/PrivateProfile.h"
#include "profile/WinIni.h"
#include "project/LoadProject.h"
#include "project/ProjectFileNames.h"
#include "window/Application.h"
#include "window/AsciiCase.h"
#include "window/CommonDialogs.h"
#include "window/MessageBox.h"

namespace pathwise::tracker {

using namespace window;

namespace {

// A whole Linux path (PATH_MAX with its terminator): the last session's file
// is offered as it was written, however deep its folder.
constexpr std::size_t kFileNameSize = 4096;
constexpr std::size_t kMacroSize = HelpMacroDialog::MacroCapacity + 1;
constexpr const char* kOwnHelpFile = "LODESTAR.HLP";

std::string RecentItemText(const std::string& file) {
    return "&1 " + file;
}

} // namespace

// Loads the project of HelpFileName into this window's project.
bool TOutlineWindow::LoadHelpProject() {
    return LoadProject(project_, LoaderContext{*this, state_.Settings, modes_.MinimiseMode},
                       project_.Files.HelpFileName) != 0;
}

// Command 50: re-synchronise with the help file registered with the library.
void TOutlineWindow::CmResynchronise() {
    if (modes_.companion())
        return;
    const std::string old = project_.Files.HelpFileName;
    project_.Files.SetHelpFileName(links_.RegisteredHelpFile());
    const std::string& now = project_.Files.HelpFileName;
    if (now.empty()) {
        // No help file has registered (the viewer could not open the one
        // named, or shows none): say so once, rather than track nothing.
        project_.Files.SetHelpFileName(old);
        TellNoHelpFile();
        return;
    }
    if (equalsIgnoringCase(now, old)) {
        if (const Hwnd doc = FindHelpWindow(app(), HelpWindow::document)) {
            (void)app().post(doc, WM_CLOSE);
            ShowTopic(project_.Table.Selection);
        }
        project_.Table.Selection = links_.LastHelpSelection();
        SelectionChanged();
        return;
    }
    if (old.find(kOwnHelpFile) == std::string::npos &&
        now.find(kOwnHelpFile) != std::string::npos && !state_.FirstActivation) {
        project_.Files.SetHelpFileName(old);
        return;
    }
    if (!LoadHelpProject()) {
        messageBox(app(), hwnd(), "Unable to display heading titles", "File Access Failure", MB_OK);
        show(SW_MINIMIZE);
        return;
    }
    const Hwnd help = FindHelpWindow(app(), HelpWindow::main);
    if (!state_.FirstActivation) {
        if (help != 0)
            (void)app().desktop().setFocus(help);
        return;
    }
    FirstSteps();
}

// The steps of the first activation after the first load.
void TOutlineWindow::FirstSteps() {
    const Hwnd doc = FindHelpWindow(app(), HelpWindow::document);
    if (!modes_.MinimiseMode) {
        ShowTopic(project_.Table.Selection);
        if (doc != 0)
            (void)app().post(doc, WM_CLOSE);
    } else {
        const Hwnd target = doc != 0 ? doc : FindHelpWindow(app(), HelpWindow::main);
        if (target != 0)
            (void)app().desktop().setFocus(target);
    }
    state_.FirstActivation = false;
    RunAutoexecMacro();
    AddRecentFileItem();
}

// Every help project may carry a macro to run once the tracker has started.
void TOutlineWindow::RunAutoexecMacro() {
    MacroText = profile::getPrivateProfileString("LODESTAR", "AutoexecMacro", "", kMacroSize,
                                                 project_.Files.SettingsFile);
    if (!MacroText.empty())
        (void)RunHelpMacro(MacroText);
}

void TOutlineWindow::AddRecentFileItem() {
    const std::string& file = project_.Files.HelpFileName;
    const std::string recent =
        profile::getProfileString("LODESTAR", "LastOpenFile", "", kFileNameSize);
    LastOpenFile = recent.empty() ? file : recent;
    profile::writeProfileString("LODESTAR", "LastOpenFile", file);
    changeMenu([this](Menu& bar) {
        if (Menu* filePopup = bar.popupAt(0))
            filePopup->appendItem(cmd::ReopenFile, RecentItemText(LastOpenFile));
    });
}

// Commands 3 and 100, first step: the item offers the file tracked until now.
void TOutlineWindow::RememberCurrentFile() {
    const std::string file = project_.Files.HelpFileName;
    changeMenu([&file](Menu& bar) { bar.setItemText(cmd::ReopenFile, RecentItemText(file)); });
    LastOpenFile = file;
    profile::writeProfileString("LODESTAR", "LastOpenFile", file);
}

// Tells the user, once, that no help file is there to follow.
void TOutlineWindow::TellNoHelpFile() {
    if (state_.NoHelpFileTold)
        return;
    state_.NoHelpFileTold = true;
    messageBox(app(), hwnd(), kNoHelpFileText, kNoHelpFileCaption, MB_OK);
}

// Command 3: open another help file, chosen in the file-open dialog.
void TOutlineWindow::CmOpenAnother() {
    RememberCurrentFile();
    OpenFileRequest request;
    request.owner = hwnd();
    request.filters = {{"Help File (*.HLP)", "*.hlp"}};
    request.initialName = "*.hlp";
    request.defaultExtension = "HLP";
    request.pathMustExist = request.fileMustExist = true;
    const OpenFileResult chosen = openFileDialog(app(), request);
    if (!chosen.ok) {
        if (chosen.errorCode != 0)
            messageBox(app(), hwnd(), "Cannot open dialog", "ERROR", MB_OK);
        return;
    }
    project_.Files.SetHelpFileName(chosen.path);
    LoadAndFinish();
}

// Command 100: reopen the help file tracked before the current one.
void TOutlineWindow::CmReopen() {
    const std::string previous = LastOpenFile;
    RememberCurrentFile();
    project_.Files.SetHelpFileName(previous);
    LoadAndFinish();
}

void TOutlineWindow::LoadAndFinish() {
    if (!LoadHelpProject()) {
        project_.Files.HelpBaseName = BaseNameOf(project_.Files.HelpFileName);
        project_.Table.TopicCount = project_.Table.NumLevels = project_.Table.DisplayDepth = 0;
        RefreshView();
    }
    if (modes_.CrossRefMode) {
        state_.FileReopened = true;
        return;
    }
    if (ResultsWindow != 0)
        (void)app().post(ResultsWindow, WM_CLOSE);
    links_.ShowHelpContents(project_.Files.HelpFileName);
}

} // namespace pathwise::tracker
