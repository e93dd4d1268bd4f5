#pragma once

// The two numbers of the display options, the indent per level and the
// spacing of the rows, as the dialog's scroll bars and edit fields change
// them.

#include "window/ScrollValue.h"

#include <string_view>

namespace pathwise::tracker {

using OptionRange = window::ValueRange;

inline constexpr OptionRange kIndentRange{0, 40};
inline constexpr OptionRange kLineSpaceRange{12, 40};

// The value after a scroll code of the value's scroll bar (window/ScrollValue.h).
using window::ScrolledValue;

// A typed value: the number the first 3 characters start with (blanks, a
// sign, digits; a fraction dropped, no number reads as 0), held to the range.
[[nodiscard]] int TypedValue(std::string_view text, OptionRange range);

} // namespace pathwise::tracker
