#pragma once

#include <string_view>

namespace pathwise::window {

// Text comparisons that ignore the case of ASCII letters; other bytes compare
// by their unsigned value.

[[nodiscard]] bool equalsIgnoringCase(std::string_view a, std::string_view b);
[[nodiscard]] bool startsWithIgnoringCase(std::string_view text, std::string_view prefix);
// Negative, zero or positive, as a is ordered before, with or after b.
[[nodiscard]] int compareIgnoringCase(std::string_view a, std::string_view b);

} // namespace pathwise::window
