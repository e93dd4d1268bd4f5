#pragma once

// The buttons of the viewer's main window: first the viewer's own (contents,
// index, search, back, history and the browse sequence), then those of the help
// extension library, each of which calls one export of the library, as a
// help file's button macros would.

#include "window/ControlWindow.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace pathwise::winhelp {

// The viewer's own commands: its buttons, Ctrl+T for the contents, Ctrl+I for
// the index and Ctrl+F for the search.
namespace viewer_cmd {
inline constexpr int Contents = 420;
inline constexpr int Search = 421;
inline constexpr int Back = 422;
inline constexpr int History = 423;
inline constexpr int BrowsePrevious = 424;
inline constexpr int BrowseNext = 425;
inline constexpr int Index = 426;
} // namespace viewer_cmd

struct ViewerButton {
    int id;
    std::string_view text;
    std::string_view exportName; // empty for the viewer's own buttons
};

// Space at the top of the main window's client area that the buttons take.
inline constexpr int kButtonBarHeight = 88;

// The export a button calls, by the button's id; nothing for the viewer's own.
[[nodiscard]] std::optional<std::string_view> ButtonExport(int id);

// Makes the buttons on `parent`: the viewer's own in the first row, the
// library's in two rows below.
[[nodiscard]] std::vector<std::unique_ptr<window::ControlWindow>>
MakeViewerButtons(window::Application& app, window::Hwnd parent);

} // namespace pathwise::winhelp
