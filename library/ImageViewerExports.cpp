// CALLWINGIF: shows a picture in the image viewer, with a control bar above
// it that drives the viewer.

#include "LibraryContext.h"
#include "ViewerBar.h"
#include "WindowClasses.h"
#include "lodestar.h"
#include "window/Application.h"
#include "window/MessageBox.h"
#include "window/Messages.h"

using namespace pathwise::lodestar;
using namespace pathwise::window;

extern "C" {

int16_t CALLWINGIF(const char* fileName) {
    auto& library = LibraryContext::instance();
    Application* app = library.application();
    if (app == nullptr)
        return 0;
    // The tracker's window when it runs, else the active window.
    Hwnd owner = app->desktop().findWindow(pathwise::window_class::TrackerMain);
    if (owner == 0)
        owner = app->desktop().activeWindow();
    if (const Hwnd running = FindImageViewer(*app);
        running != 0 && messageBox(*app, owner, "Do you want to start another instance?",
                                   "WinGIF Already Running", MB_YESNO) != IDYES)
        CloseImageViewer(*app, running);
    ViewerBars& bars = library.viewerBars();
    bars.StartViewer(fileName != nullptr ? fileName : "");
    return bars.Show(*app, owner);
}

} // extern "C"
