#pragma once

// The tracker's application object: makes the outline window, loads the
// accelerator table and pictures, and starts following the help file.

#include "outline/LiveLinks.h"
#include "outline/TOutlineWindow.h"
#include "outline/TrackerState.h"

#include <filesystem>
#include <memory>

namespace pathwise::tracker {

class TTrackerApp {
public:
    static constexpr const char* Name = "Pathwise: WinHelp extension";
    static constexpr const char* kUnsavedSettingsCaption = "Settings Not Saved";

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
    void TellUnsaved(const std::filesystem::path& file);

    window::Application& app_;
    TrackerState& state_;
    int showCommand_;
    LiveLinks links_;
    std::unique_ptr<TOutlineWindow> main_;
};

} // namespace pathwise::tracker
