#pragma once

#include "window/Color.h"

namespace pathwise::window {

// The system colours that painting uses, numbered as the desktop's colour
// scheme numbers them.
enum class SystemColor {
    window = 5,
    windowText = 8,
    highlight = 13,
    highlightText = 14,
};

// The standard scheme: black text on white, white text on a navy highlight.
[[nodiscard]] constexpr Color defaultSystemColor(SystemColor which) {
    switch (which) {
    case SystemColor::window:
        return Color::rgb(255, 255, 255);
    case SystemColor::windowText:
        return Color::rgb(0, 0, 0);
    case SystemColor::highlight:
        return Color::rgb(0, 0, 128);
    case SystemColor::highlightText:
        return Color::rgb(255, 255, 255);
    }
    return Color::rgb(0, 0, 0);
}

} // namespace pathwise::window
