#pragma once

// The single-byte code pages' upper halves (see CodePageTables.cpp).

#include <array>
#include <cstdint>

namespace pathwise::helpsource {

using UpperHalf = std::array<std::uint16_t, 128>;

// The upper half of a code page by its Windows number (1250 to 1258, 437,
// 850, 874, 10000); null for one this reader does not know.
[[nodiscard]] const UpperHalf* UpperHalfOf(int codePage);

} // namespace pathwise::helpsource
