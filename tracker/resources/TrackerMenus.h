#pragma once

// The tracker's menus, by resource name.

#include "window/Menu.h"

#include <optional>
#include <string_view>

namespace pathwise::tracker {

namespace menu_name {
inline constexpr const char* TrackerMain = "TrackerMain";
inline constexpr const char* TrackerMainSmall = "TrackerMainSmall"; // a narrow window's
inline constexpr const char* CrossRefMain = "CrossRefMain";         // cross-reference mode
inline constexpr const char* JumpTopicMain = "JumpTopicMain";       // go-to mode
// The results window's.
inline constexpr const char* TopicSearch = "TopicSearch";
inline constexpr const char* TopicSearchSmall = "TopicSearchSmall"; // a narrow window's
inline constexpr const char* CrossRefSearch = "CrossRefSearch";     // cross-reference mode
} // namespace menu_name

std::optional<window::Menu> loadMenu(std::string_view name);

} // namespace pathwise::tracker
