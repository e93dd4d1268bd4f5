#pragma once

// The Qt widgets of the program's control windows, by window. The host adds
// a control when it is made and removes it when it goes; it shows a control
// anew whenever the framework tells of a change, and all of them before it
// waits for input, so that what a dialog procedure changed in a model
// directly is shown too.

#include <QPointer>
#include <map>

class QWidget;

namespace pathwise::window {
class Window;
}

namespace pathwise::qt {

class ControlBinding;

class ControlWidgets {
public:
    ControlWidgets() = default;
    ControlWidgets(const ControlWidgets&) = delete;
    ControlWidgets& operator=(const ControlWidgets&) = delete;
    ~ControlWidgets();

    // Makes the control's widget inside `parent`; false for windows that are
    // no controls.
    bool add(window::Window& control, QWidget& parent);
    void remove(const window::Window& control);

    void refresh(const window::Window& control) const;
    void refreshAll() const;

    // Null for windows that have no widget.
    [[nodiscard]] QWidget* widgetOf(const window::Window& control) const;

private:
    std::map<const window::Window*, QPointer<ControlBinding>> bindings_;
};

} // namespace pathwise::qt
