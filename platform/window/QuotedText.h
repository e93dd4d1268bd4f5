#pragma once

#include <string>
#include <string_view>

namespace pathwise::window {

// How quotedText() writes a tab and a line feed: as "\t" and "\n", or like
// every other control character (paint records keep the "\xNN" form).
enum class TabAndLineFeed { named, hex };

// A text inside a record of an automation answer or of deskctl's output: in
// double quotes, with '"' and '\\' escaped by a backslash, tab and line feed
// as `style` says, other control characters as "\xNN".
[[nodiscard]] std::string quotedText(std::string_view text,
                                     TabAndLineFeed style = TabAndLineFeed::named);

} // namespace pathwise::window
