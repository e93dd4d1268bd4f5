#pragma once

#include <string_view>

namespace pathwise::profile {

// Whether a name or value can be written without changing the structure of a
// settings file. Names are checked after their outer blanks are trimmed.

// No line break (CR or LF), no NUL, no ']' that would end the header early.
[[nodiscard]] bool isStorableSection(std::string_view name);

// Not empty, no line break, no NUL, no '=', and not starting with ';' or '['
// (the line would read back as a comment or a section header).
[[nodiscard]] bool isStorableKey(std::string_view key);

// No line break and no NUL.
[[nodiscard]] bool isStorableValue(std::string_view value);

} // namespace pathwise::profile
