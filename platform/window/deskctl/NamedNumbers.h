#pragma once

// The numbers a command line may give by name: message numbers (WM_COMMAND,
// LB_GETCOUNT, AM_MENU, ...), scroll codes (SB_LINEDOWN or LINEDOWN) and
// message box answers (OK, Cancel, Yes, No, ... or IDOK, ...). Names match
// without regard to case; a number in decimal or hex ("0x111") is taken as
// it is.

#include <cstdint>
#include <optional>
#include <string_view>

namespace pathwise::deskctl {

// A decimal or hex ("0x...") integer, with an optional '-'; nothing when the
// whole word is not one.
[[nodiscard]] std::optional<std::int64_t> parseInteger(std::string_view word);

[[nodiscard]] std::optional<std::uint32_t> messageNumber(std::string_view word);
[[nodiscard]] std::optional<int> scrollCode(std::string_view word);
[[nodiscard]] std::optional<int> answerNumber(std::string_view word);

} // namespace pathwise::deskctl
