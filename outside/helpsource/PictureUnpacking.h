#pragma once

// The packings of the pictures of segmented hypergraphics and help files.
//
// Run lengths: a count byte; with its high bit set, the low seven bits count
// the bytes that follow as they are; else the next byte is repeated that
// many times.
//
// LZ77: a flag byte before each group of up to eight items, its bits read
// from the lowest: a clear bit is one byte as it is; a set bit is a little-
// endian word whose low twelve bits plus one say how far back the copy
// starts, and whose high four bits plus three how many bytes it copies (the
// copy may overlap what it writes).
//
// Both stop at `limit` bytes of output; nothing when the input refers before
// the start of the output.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pathwise::helpsource {

[[nodiscard]] std::string UnpackRunLengths(std::string_view packed, std::size_t limit);
[[nodiscard]] std::optional<std::string> UnpackLz77(std::string_view packed, std::size_t limit);

} // namespace pathwise::helpsource
