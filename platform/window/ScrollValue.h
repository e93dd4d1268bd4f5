#pragma once

// A number chosen with a scroll bar beside an edit field, as the dialogs
// that offer one change it: by the scroll codes, or typed.

#include <cstddef>
#include <string_view>

namespace pathwise::window {

struct ValueRange {
    int low = 0;
    int high = 0;
};

// The value after a scroll code, held to the range: a line step is 1, a page
// step 10, the thumb dragged gives its position, the top and the bottom give
// the range's ends; the thumb released and any other code leave the value
// (held to the range). A range given high to low is taken low to high.
[[nodiscard]] int ScrolledValue(int code, int value, int thumbPosition, ValueRange range);

// The number the first `characters` of a field start with: blanks, a sign,
// digits; anything after them is dropped, and no number reads as 0.
[[nodiscard]] int LeadingNumber(std::string_view text, std::size_t characters);

} // namespace pathwise::window
