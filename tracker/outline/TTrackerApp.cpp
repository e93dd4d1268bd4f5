#include "outline/TTrackerApp.h"

#include "outline/LibraryImports.h"
#include "profile/WinIni.h"
#include "project/LoadProject.h"
#include "resources/NodeBitmaps.h"
#include "resources/TrackerAccelerators.h"
#include "window/Application.h"
#include "window/MessageBox.h"
#include "window/Messages.h"

namespace pathwise::tracker {

using namespace window;

TTrackerApp::TTrackerApp(Application& app, StartModes modes, int showCommand)
    : app_(app), modes_(modes), showCommand_(showCommand) {}

void TTrackerApp::InitMainWindow() {
    main_ = std::make_unique<TOutlineWindow>(app_, TheProject(), modes_);
}

bool TTrackerApp::InitInstance() {
    InitMainWindow();
    if (!main_->Create())
        return false;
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
    if (!modes_.companion()) {
        (void)app_.post(main_->hwnd(), WM_COMMAND, 50);
        return;
    }
    const auto& lodestar = Lodestar();
    const char* name = lodestar.GETHFNAME ? lodestar.GETHFNAME() : nullptr;
    TheProject().Files.HelpFileName = name != nullptr ? name : "";
    (void)LoadProject(*main_, TheProject().Files.HelpFileName, modes_.MinimiseMode);
}

void TTrackerApp::ReadUseColours() {
    const bool use = profile::getProfileInt("LODESTAR", "UseColours", 1) != 0;
    TheProject().Display.UseColours = use ? 1 : 0;
    Menu* bar = main_->menu();
    Menu* display = bar != nullptr ? bar->popupAt(1) : nullptr;
    if (use && display != nullptr) {
        (void)display->checkItem(143, true);
        main_->menuChanged();
    }
}

int TTrackerApp::Run() {
    return app_.run();
}

} // namespace pathwise::tracker
