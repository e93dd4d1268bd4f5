#pragma once

// The host that draws the framework's windows with Qt 6 Widgets: each
// top-level window gets a frame (caption, menu bar, scroll bars, client area),
// and the user's input comes back as the framework's messages and key events.
// Qt widgets need a QApplication: the host uses the program's, or makes one of
// its own from the program's arguments.

#include "qt/BitmapRegistry.h"
#include "qt/ControlWidgets.h"
#include "window/Host.h"

#include <map>
#include <memory>
#include <optional>

class QApplication;

namespace pathwise::qt {

class FrameWidget;
class ScreenshotTrigger;

class QtHost final : public window::Host {
public:
    // `argc` must live as long as the host (Qt keeps a reference to it).
    QtHost(int& argc, char** argv);
    ~QtHost() override;

    void attached(window::Application& app) override;
    void programNamed(const std::string& name) override;
    void windowCreated(window::Window& window) override;
    void windowDestroyed(window::Window& window) override;
    void windowChanged(window::Window& window) override;
    void windowActivated(window::Window& window) override;
    void menuChanged(window::Window& window) override;
    void scrollerChanged(window::Window& window) override;
    void paint(window::Window& window) override;
    window::Size clientSizeFor(const window::Window& window) const override;
    void waitForInput(window::Application& app, std::chrono::milliseconds limit) override;
    void drawNow(window::Application& app) override;
    void beep(window::Beep kind) override;
    void addPicture(const std::string& name, const std::filesystem::path& file) override;
    void addPictureBytes(const std::string& name, std::string_view bytes) override;
    window::DialogBaseUnits
    dialogBaseUnits(const std::optional<window::DialogFont>& font) const override;
    window::OpenFileResult openFileDialog(window::Application& app,
                                          const window::OpenFileRequest& request) override;
    window::ColorResult chooseColor(window::Application& app,
                                    const window::ColorRequest& request) override;
    const char* name() const override { return "qt"; }

    // The bitmaps that paint code draws by name.
    BitmapRegistry& bitmaps() { return bitmaps_; }
    // The Qt top-level of a window; null for windows this host does not frame.
    [[nodiscard]] FrameWidget* frameOf(const window::Window& window) const;
    // The Qt widget of a control window (a window with a parent); or null.
    [[nodiscard]] QWidget* widgetOf(const window::Window& control) const;

private:
    void reportScreen(window::Application& app);
    void createFrame(window::Window& window);
    // A control is drawn by a widget in the client area of the window it sits in.
    void createControl(window::Window& control);
    bool focusStaysElsewhere(window::Window& window) const;
    void revealFrame(window::Window& window, FrameWidget& frame);
    // The frame of a program's window by its handle, to own a dialog; or null.
    [[nodiscard]] FrameWidget* frameOf(window::Application& app, window::Hwnd hwnd) const;

    std::unique_ptr<QApplication> ownApplication_; // first made, last gone
    BitmapRegistry bitmaps_;
    std::map<const window::Window*, std::unique_ptr<FrameWidget>> frames_;
    ControlWidgets controls_;
    std::unique_ptr<ScreenshotTrigger> screenshot_;
    bool screenReported_ = false;
};

} // namespace pathwise::qt
