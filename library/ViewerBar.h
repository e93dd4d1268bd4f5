#pragma once

// The image viewer's control bar ("WinGIFDlg", caption "WinGIFControl"): a
// row of four buttons placed just above the viewer, which drive it by
// posting its menu commands. At most one bar exists on the desktop.

#include "window/Dialog.h"

#include <cstdint>
#include <memory>
#include <string>

namespace pathwise::lodestar {

class ViewerBars;

class ViewerBar : public window::Dialog {
public:
    ViewerBar(window::Application& app, window::Hwnd owner, ViewerBars& bars);

protected:
    bool onInitDialog() override;
    void onCommand(int id, int code) override;
    void onClose() override;
    window::MessageResult defaultHandling(const window::Message& m) override;

private:
    ViewerBars& bars_;
    bool viewerBroughtUp_ = false;
};

// The bars of this program and the viewer's command line: what CALLWINGIF
// starts and "Redisplay" starts again.
class ViewerBars {
public:
    ~ViewerBars();

    // Starts the viewer on the picture, without a shell: the file name is
    // one argument whatever it holds.
    void StartViewer(const std::string& fileName);
    // Starts the last picture's viewer again.
    void RestartViewer();

    // Replaces any bar on the desktop by a new one owned by `owner`:
    // its handle, or the answer of "Unable to run WinGIF" when no viewer runs.
    std::int16_t Show(window::Application& app, window::Hwnd owner);
    // Takes the bar off the desktop (a bar may end itself: its object is kept
    // until the next one is shown).
    void Close(ViewerBar& bar);
    // Forgets the bars without touching them: the application and desktop
    // they were shown through have gone, so their handles mean nothing now.
    void LetGo();

private:
    std::string viewerCommand_; // "WINGIF %s"
    window::Application* app_ = nullptr;
    std::unique_ptr<ViewerBar> current_;
    std::unique_ptr<ViewerBar> retired_;
};

// The viewer's main window (class "WinGIF"), or 0.
[[nodiscard]] window::Hwnd FindImageViewer(window::Application& app);

// Closes the running viewer and waits, a few seconds at most, until it has gone.
void CloseImageViewer(window::Application& app, window::Hwnd viewer);

} // namespace pathwise::lodestar
