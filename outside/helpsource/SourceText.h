#pragma once

// Small text helpers of the source reader.

#include <string>
#include <string_view>
#include <vector>

namespace pathwise::helpsource {

// Without the spaces and tabs at either end.
[[nodiscard]] std::string_view Trimmed(std::string_view text);
// The text with its ASCII letters in capitals: context strings match
// without regard to case.
[[nodiscard]] std::string UpperAscii(std::string_view text);
// The lines of a text, without their line ends (LF or CR LF); a last line
// without an end is one too.
[[nodiscard]] std::vector<std::string_view> SplitLines(std::string_view text);

} // namespace pathwise::helpsource
