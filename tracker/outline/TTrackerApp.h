#pragma once

// The tracker's application object: makes the outline window, loads the
// accelerator table and pictures, and starts following the help file.

#include "outline/LiveLinks.h"
#include "outline/TOutlineWindow.h"
#include "outline/TrackerState.h"

#include <memory>

namespace pathwise::tracker {

class TTrackerApp {
public:
    static constexpr const char* Name = "Pathwise: WinHelp extension";

    TTrackerApp(window::Application& app, TrackerState& state, int showCommand);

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
    TrackerState& state_;
    int showCommand_;
    LiveLinks links_;
    std::unique_ptr<TOutlineWindow> main_;
};

} // namespace pathwise::tracker
