#pragma once

// The Qt widget and binding of a control window, by its kind: a label for a
// static text, a line edit for an edit, a push button, check box, radio button
// or group box for a button, a list widget for a list box, a scroll bar for a
// scroll bar control. The widget is made inside `parent` (the client area of
// the window the control sits in) and owns the binding. Null for windows that
// are no controls.

class QWidget;

namespace pathwise::window {
class Window;
}

namespace pathwise::qt {

class ControlBinding;

[[nodiscard]] ControlBinding* makeControlBinding(window::Window& window, QWidget& parent);

} // namespace pathwise::qt
