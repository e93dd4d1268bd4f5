#pragma once

// The buttons of the viewer's main window. Each calls one export of the help
// extension library, as a help file's button macros would.

#include "window/ControlWindow.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace pathwise::winhelp {

struct ViewerButton {
    int id;
    std::string_view text;
    std::string_view exportName;
};

// Space at the top of the main window's client area that the buttons take.
inline constexpr int kButtonBarHeight = 60;

// The export a button calls, by the button's id.
[[nodiscard]] std::optional<std::string_view> ButtonExport(int id);

// Makes the buttons on `parent`, in two rows.
[[nodiscard]] std::vector<std::unique_ptr<window::ControlWindow>>
MakeViewerButtons(window::Application& app, window::Hwnd parent);

} // namespace pathwise::winhelp
