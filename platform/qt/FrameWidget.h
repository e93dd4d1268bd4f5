#pragma once

// The Qt top-level of a framework window: its frame with the caption, the
// menu bar, the client area and the two scroll bars. The framework's window is
// the truth; the frame shows its state, and what the user does to the frame
// (move, resize, minimise, restore, activate, close) goes back to the window.

#include "window/Geometry.h"

#include <QWidget>
#include <memory>

class QMenuBar;
class QScrollBar;
class QVBoxLayout;

namespace pathwise::window {
class Window;
}

namespace pathwise::qt {

class BitmapRegistry;
class ClientArea;
class ScrollBarBinding;

class FrameWidget final : public QWidget {
public:
    FrameWidget(window::Window& window, const BitmapRegistry& bitmaps);
    ~FrameWidget() override;

    // The window has gone: the frame no longer reports to it.
    void detach();

    // Shows the window's caption, rectangle, show state and top-most flag. The
    // frame appears on the screen only from its window's first paint on, so
    // that the window has had WM_CREATE before the sizes of a shown frame come.
    void showWindowState();
    void reveal();
    [[nodiscard]] bool revealed() const { return revealed_; }
    // The window is a dialog: a dialog's frame and face, Tab moves between
    // its controls.
    void holdDialog();
    // The window is a pop-up without a caption: no frame at all (the window
    // draws its own border), kept above the program's other windows.
    void holdCaptionless();
    void rebuildMenu();
    void updateScrollBars();

    // The client size this frame gives a window of that outer rectangle.
    [[nodiscard]] window::Size clientSizeFor(const window::Rect& outer) const;

    [[nodiscard]] ClientArea& clientArea() const { return *client_; }
    // Null when the window has no menu.
    [[nodiscard]] QMenuBar* menuBar() const;
    [[nodiscard]] QScrollBar& verticalBar() const { return *vertical_; }
    [[nodiscard]] QScrollBar& horizontalBar() const { return *horizontal_; }

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    [[nodiscard]] QMargins frameMargins() const;
    void reportGeometry();
    void reportShowState();
    void reportActivation();
    void showGeometry();
    void keepClientSize(QSize client);
    void showVisibility();
    void showTopMost();

    window::Window* window_;
    QVBoxLayout* layout_;
    ClientArea* client_;
    QScrollBar* vertical_;
    QScrollBar* horizontal_;
    std::unique_ptr<ScrollBarBinding> verticalBinding_;
    std::unique_ptr<ScrollBarBinding> horizontalBinding_;
    bool revealed_ = false;
    bool dialog_ = false;
    bool showing_ = false; // the frame is being set from the window: do not report back
};

} // namespace pathwise::qt
