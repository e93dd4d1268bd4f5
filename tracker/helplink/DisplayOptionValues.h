#pragma once

// The two numbers of the display options, the indent per level and the
// spacing of the rows, as the dialog's scroll bars and edit fields change
// them.

#include <string_view>

namespace pathwise::tracker {

struct OptionRange {
    int low = 0;
    int high = 0;
};

inline constexpr OptionRange kIndentRange{0, 40};
inline constexpr OptionRange kLineSpaceRange{12, 40};

// The value after a scroll code of the value's scroll bar, held to the
// range: a line step is 1, a page step 10, the thumb dragged gives its
// position, the start and the end give the range's ends; the thumb
// released and any other code leave the value.
[[nodiscard]] int ScrolledValue(int code, int value, int thumbPosition, OptionRange range);

// A typed value: the number the first 3 characters start with (blanks, a
// sign, digits; a fraction dropped, no number reads as 0), held to the range.
[[nodiscard]] int TypedValue(std::string_view text, OptionRange range);

} // namespace pathwise::tracker
