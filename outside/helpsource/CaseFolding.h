#pragma once

// Letters compared without regard to case, in every script that has cases:
// Latin, Greek, Cyrillic, Armenian, Georgian, Cherokee, Glagolitic, Coptic,
// Deseret, Osage, Adlam and the others, each capital folded to its small
// letter one for one (so "É" matches "é" and "Ω" matches "ω"; a final sigma
// matches a sigma). Bytes that are not UTF-8 stay as they are.

#include <string>
#include <string_view>

namespace pathwise::helpsource {

// The small letter of a code point's capital; any other code point itself.
[[nodiscard]] char32_t FoldedCase(char32_t c);

// The UTF-8 text with every letter folded.
[[nodiscard]] std::string FoldedCase(std::string_view utf8);

} // namespace pathwise::helpsource
