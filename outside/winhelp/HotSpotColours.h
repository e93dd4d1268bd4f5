#pragma once

// The colours the viewer draws its hot spots in: WIN.INI, section "Windows
// Help", one colour text "red,green,blue" for each kind of hot spot. The
// viewer reads them once, when it starts; a value without a comma (or none)
// gives green.

#include "window/Color.h"

#include <array>
#include <cstddef>

namespace pathwise::winhelp {

// In the order of their keys: "JumpColor", "PopupColor", "MacroColor",
// "IFJumpColor", "IFPopupColor".
enum class HotSpotKind : std::size_t { jump, popup, macro, ifJump, ifPopup };

struct HotSpotColours {
    std::array<window::Color, 5> colours{};

    [[nodiscard]] window::Color of(HotSpotKind kind) const {
        return colours[static_cast<std::size_t>(kind)];
    }
};

[[nodiscard]] HotSpotColours ReadHotSpotColours();

} // namespace pathwise::winhelp
