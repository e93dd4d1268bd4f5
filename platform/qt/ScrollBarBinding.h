#pragma once

// One of a window's scroll bars bound to its scroller. The scroller is the
// truth: the bar shows its range, page and position; what the user does to the
// bar goes to the window as WM_VSCROLL or WM_HSCROLL with an SB_ code and the
// thumb position, and the bar then shows where the window scrolled to.

#include "window/Scroller.h"

#include <QMetaObject>

class QScrollBar;

namespace pathwise::window {
class Window;
}

namespace pathwise::qt {

class ScrollBarBinding {
public:
    ScrollBarBinding(QScrollBar& bar, window::Window& window, window::ScrollAxis axis);
    ScrollBarBinding(const ScrollBarBinding&) = delete;
    ScrollBarBinding& operator=(const ScrollBarBinding&) = delete;
    ~ScrollBarBinding();

    // Shows the scroller's state.
    void update();

private:
    struct State {
        int range = 0;
        int page = 1;
        int position = 0;
    };
    [[nodiscard]] State state() const;
    void onAction(int action);
    void onReleased();
    void send(int code, int position);

    QScrollBar& bar_;
    window::Window& window_;
    window::ScrollAxis axis_;
    QMetaObject::Connection actions_;
    QMetaObject::Connection releases_;
};

} // namespace pathwise::qt
