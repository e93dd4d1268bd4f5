#pragma once

// The tracker's application object: makes the outline window, loads the
// accelerator table and pictures, and starts following the help file.

#include "outline/StartModes.h"
#include "outline/TOutlineWindow.h"

#include <memory>

namespace pathwise::tracker {

class TTrackerApp {
public:
    TTrackerApp(window::Application& app, StartModes modes, int showCommand);

    // Instance initialisation; false when the main window could not be made.
    bool InitInstance();
    // The message loop; its status is the program's exit code.
    int Run();

private:
    void InitMainWindow();
    void CheckLogo();
    void FirstLoad();
    void ReadUseColours();

    window::Application& app_;
    StartModes modes_;
    int showCommand_;
    std::unique_ptr<TOutlineWindow> main_;
};

} // namespace pathwise::tracker
