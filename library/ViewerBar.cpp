#include "ViewerBar.h"

#include "ImageViewerCommands.h"
#include "LibraryDialogs.h"
#include "WindowClasses.h"
#include "window/Application.h"
#include "window/MessageBox.h"
#include "window/Messages.h"
#include "window/ProgramStart.h"

#include <chrono>

namespace pathwise::lodestar {

using namespace window;

namespace {

enum Button { Double = 101, Triple = 102, CloseViewer = 103, Redisplay = 104 };

constexpr const char* kBarTitle = "WinGIFControl";
constexpr int kBarInset = 42;  // the bar's right edge inside the viewer's
constexpr int kViewerTop = 20; // the viewer's top, below the bar
constexpr std::chrono::seconds kCloseWait{5};

} // namespace

Hwnd FindImageViewer(Application& app) {
    return app.desktop().findWindow(window_class::ImageViewer);
}

void CloseImageViewer(Application& app, Hwnd viewer) {
    if (viewer == 0)
        return;
    (void)app.post(viewer, WM_CLOSE);
    (void)app.runUntil([&] { return !app.desktop().isWindow(viewer); }, kCloseWait);
}

// ---- the bar ----------------------------------------------------------------------

ViewerBar::ViewerBar(Application& app, Hwnd owner, ViewerBars& bars)
    : Dialog(app, ViewerBarTemplate(), owner), bars_(bars) {}

// The bar goes to the top screen line, right-aligned inside the viewer, and
// the viewer just below it.
bool ViewerBar::onInitDialog() {
    auto& desktop = app().desktop();
    const Hwnd viewer = FindImageViewer(app());
    const auto viewerInfo = desktop.windowInfo(viewer);
    if (!viewerInfo)
        return true;
    const desktop::Rect viewerRect = viewerInfo->rect;
    const Rect bar = windowRect();
    const int left = viewerRect.right - bar.width() - kBarInset;
    move(Rect{left, 0, left + bar.width(), bar.height()});
    setTopMost(true);
    (void)desktop.setWindowPos(viewer, static_cast<std::int32_t>(desktop::ZPlace::Top),
                               desktop::Rect{viewerRect.left, kViewerTop, viewerRect.right,
                                             kViewerTop + viewerRect.height()},
                               desktop::kSwpNoSize);
    return true;
}

void ViewerBar::onCommand(int id, int) {
    const Hwnd viewer = FindImageViewer(app());
    switch (id) {
    case Double:
    case Triple:
        (void)app().post(viewer, WM_COMMAND, image_viewer::OriginalSize, 0);
        (void)app().post(viewer, WM_COMMAND,
                         id == Double ? image_viewer::DoubleSize : image_viewer::TripleSize, 0);
        return;
    case CloseViewer:
        (void)app().post(viewer, WM_CLOSE);
        bars_.Close(*this);
        return;
    case Redisplay: {
        CloseImageViewer(app(), viewer);
        bars_.RestartViewer();
        Application& program = app(); // this bar is replaced below
        (void)bars_.Show(program, program.desktop().activeWindow());
        return;
    }
    case IDCANCEL:
        bars_.Close(*this);
        return;
    default:
        return;
    }
}

// Once the bar is up (showing it may bring its owner up with it), the viewer
// comes to the front; the bar stays above both.
MessageResult ViewerBar::defaultHandling(const Message& m) {
    if (m.msg == WM_ACTIVATE && m.wparam != 0 && !viewerBroughtUp_) {
        viewerBroughtUp_ = true;
        if (const Hwnd viewer = FindImageViewer(app()))
            (void)app().desktop().setActiveWindow(viewer);
    }
    return Dialog::defaultHandling(m);
}

void ViewerBar::onClose() {
    bars_.Close(*this);
}

// ---- the bars of this program ----------------------------------------------------

ViewerBars::~ViewerBars() {
    // A bar still open when its program's application has gone cannot be
    // taken down any more: it is let go with its program.
    if (app_ != nullptr && app_ != Application::current())
        LetGo();
}

void ViewerBars::LetGo() {
    (void)current_.release();
    (void)retired_.release();
    app_ = nullptr;
}

void ViewerBars::StartViewer(const std::string& fileName) {
    viewerCommand_ = "WINGIF " + fileName;
    RestartViewer();
}

void ViewerBars::RestartViewer() {
    (void)winExec(viewerCommand_, SW_SHOWNORMAL);
}

void ViewerBars::Close(ViewerBar& bar) {
    if (!bar.ended())
        bar.end(0);
}

std::int16_t ViewerBars::Show(Application& app, Hwnd owner) {
    app_ = &app;
    const Hwnd viewer = FindImageViewer(app);
    // Any bar on the desktop goes: ours through its object, another
    // program's by its handle.
    if (current_)
        Close(*current_);
    retired_ = std::move(current_);
    const std::string title = kBarTitle;
    while (const Hwnd other = app.desktop().findWindow("Dialog", &title))
        if (!app.desktop().destroyWindow(other))
            break;
    // An owner that has gone meanwhile (the viewer closed for the new one
    // was the active window) leaves the bar without one.
    if (owner != 0 && !app.desktop().isWindow(owner))
        owner = 0;
    if (viewer == 0 || !app.desktop().isWindow(viewer))
        return static_cast<std::int16_t>(
            messageBox(app, 0, "Unable to run WinGIF", "Error", MB_OK));
    auto bar = std::make_unique<ViewerBar>(app, owner, *this);
    if (!bar->createModeless())
        return 0;
    current_ = std::move(bar);
    return static_cast<std::int16_t>(current_->hwnd());
}

} // namespace pathwise::lodestar
