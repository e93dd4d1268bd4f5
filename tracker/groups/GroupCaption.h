#pragma once

// The results window's caption while it shows a topic group, "Group:%s",
// and the name read back from it when no group is current.

#include <optional>
#include <string>
#include <string_view>

namespace pathwise::tracker {

[[nodiscard]] std::string GroupCaption(std::string_view name);

// The part of the caption (its first 49 characters) after the first run of
// ':' up to the next ':', when there is one: "Printing" of
// "Group:Printing", nothing of "Search Results" or "Group:".
[[nodiscard]] std::optional<std::string> GroupNameInCaption(std::string_view caption);

} // namespace pathwise::tracker
