#include "outline/TTrackerApp.h"

#include "TrackerCommands.h"
#include "profile/WinIni.h"
#include "project/LoadProject.h"
#include "resources/NodeBitmaps.h"
#include "resources/TrackerAccelerators.h"
#include "window/Application.h"
#include "window/MessageBox.h"
#include "window/Messages.h"

namespace pathwise::tracker {

using namespace window;

TTrackerApp::TTrackerApp(Application& app, TrackerState& state, int showCommand)
    : app_(app), state_(state), showCommand_(showCommand), links_(app) {}

void TTrackerApp::InitMainWindow() {
    main_ = std::make_unique<TOutlineWindow>(app_, TheProject(), state_, links_);
    state_.Settings.tellWith([this](const std::filesystem::path& file) { TellUnsaved(file); });
}

// A setting its file would not take holds until the program ends; the user
// hears of it once per file.
void TTrackerApp::TellUnsaved(const std::filesystem::path& file) {
    const Hwnd focus = app_.desktop().focus();
    messageBox(app_, focus != 0 ? focus : main_->hwnd(),
               "Your settings cannot be saved in " + file.string() +
                   ". The changes hold until Pathwise closes.",
               kUnsavedSettingsCaption, MB_OK | MB_ICONEXCLAMATION);
}

bool TTrackerApp::InitInstance() {
    InitMainWindow();
    if (!main_->Create())
        return false;
    links_.setOwner(main_->hwnd());
    app_.setMainWindow(main_.get());
    main_->show(showCommand_);
    if (auto table = loadAccelerators("ACCELERATORS_1"))
        app_.setAccelerators(*table);
    CheckLogo();
    FirstLoad();
    Menu* bar = main_->menu();
    if (bar == nullptr || bar->popupAt(1) == nullptr)
        messageBox(app_, main_->hwnd(), "Missing Menu!", "WEIRD", MB_OK);
    ReadUseColours();
    return true;
}

void TTrackerApp::CheckLogo() {
    if (!loadBitmap("PWS_LOGO"))
        messageBox(app_, 0, "Can't Load Bitmap", "Error", MB_OK);
}

void TTrackerApp::FirstLoad() {
    if (!state_.Modes.companion()) {
        (void)app_.post(main_->hwnd(), WM_COMMAND, cmd::Resynchronise);
        return;
    }
    TheProject().Files.HelpFileName = links_.RegisteredHelpFile();
    (void)LoadProject(*main_, TheProject().Files.HelpFileName, state_.Modes.MinimiseMode);
}

void TTrackerApp::ReadUseColours() {
    const bool use = state_.Settings.readWinIniInt("LODESTAR", "UseColours", 1) != 0;
    TheProject().Display.UseColours = use ? 1 : 0;
    if (use)
        main_->setCheckMark(cmd::UseColours, true);
}

int TTrackerApp::Run() {
    return app_.run();
}

} // namespace pathwise::tracker
