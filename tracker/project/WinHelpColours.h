#pragma once

// The colours the help viewer draws its hot spots in, kept in WIN.INI,
// section "Windows Help", each as a colour text "red,green,blue". A viewer
// reads them when it starts; the display options write them.

#include <array>

namespace pathwise::tracker {

inline constexpr const char* kWinHelpColourSection = "Windows Help";

// In the order the display options write them; all five get the same value.
inline constexpr std::array<const char*, 5> kWinHelpColourKeys{
    "JumpColor", "PopupColor", "MacroColor", "IFJumpColor", "IFPopupColor"};

// The hot spots' colour while WIN.INI names none: green.
inline constexpr const char* kDefaultWinHelpColourText = "0,128,0";

} // namespace pathwise::tracker
