#pragma once

// The characters of a source, appended as UTF-8: bytes of the source's
// character set (the Western Windows code page that RTF's \ansi names) and
// Unicode code points (\uN).

#include <cstdint>
#include <string>

namespace pathwise::helpsource {

void AppendCodePageByte(std::string& out, std::uint8_t byte);
// A code point outside Unicode, a surrogate or NUL adds nothing.
void AppendCodePoint(std::string& out, std::uint32_t codePoint);

} // namespace pathwise::helpsource
