#pragma once

// The client area of a framework window drawn by Qt: its paint event runs the
// window's paint code on a Qt paint context; its mouse, wheel and key events
// become the window's messages. While a button is held, Qt keeps sending the
// moves to this widget, also outside it: the window has the mouse captured.

#include <QWidget>

namespace pathwise::window {
class Window;
}

namespace pathwise::qt {

class BitmapRegistry;
enum class MouseAction;

class ClientArea final : public QWidget {
public:
    ClientArea(window::Window& window, const BitmapRegistry& bitmaps, QWidget* parent);

    // The window has gone: events no longer reach it.
    void detach() { window_ = nullptr; }
    // The window is a dialog: the face has the dialog colour, Tab moves
    // between the controls, and the area itself takes the focus only when
    // clicked.
    void holdDialog();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    // Tab goes to the window as a key, not to the next widget; in a dialog it
    // goes to the next control.
    bool focusNextPrevChild(bool next) override;

private:
    void sendMouse(MouseAction action, QMouseEvent& event);

    window::Window* window_;
    const BitmapRegistry& bitmaps_;
    bool dialog_ = false;
};

} // namespace pathwise::qt
