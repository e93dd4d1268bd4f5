#pragma once

// Makes the control window of a control template: the window class and model
// that fit its kind, created on the desktop as a child of `parent`, at
// `rect` in the parent's client coordinates. Shown when its style has
// WS_VISIBLE (a hidden list box has not). Nothing when the desktop refuses it.

#include "window/ControlWindow.h"
#include "window/DialogTemplate.h"

#include <memory>

namespace pathwise::window {

std::unique_ptr<ControlWindow> makeControlWindow(Application& app, Hwnd parent,
                                                 const ControlTemplate& control, Rect rect);

} // namespace pathwise::window
