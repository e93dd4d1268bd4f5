#pragma once

// Where the outline window starts and which menu it gets.

#include "outline/StartModes.h"
#include "window/Geometry.h"

#include <optional>
#include <string>

namespace pathwise::tracker {

struct OutlinePlacement {
    window::Rect rect;
    std::string menuName;
};

// `screen` is the desktop window's rectangle; `helpDocument` the rectangle
// of the help viewer's document window (class "MS_WINDOC") when there is one.
OutlinePlacement PlaceOutline(const window::Rect& screen,
                              const std::optional<window::Rect>& helpDocument,
                              const StartModes& modes);

} // namespace pathwise::tracker
