#pragma once

#include <optional>
#include <string_view>

namespace pathwise::profile {

// The number at the start of a settings value: leading blanks, then an
// optional '+' or '-', then decimal digits, up to the first other byte
// ("12px" is 12, "-3" is -3). Nothing when no digit follows. Numbers beyond
// the range of int are clamped to its limits.
[[nodiscard]] std::optional<int> parseProfileInt(std::string_view value);

} // namespace pathwise::profile
