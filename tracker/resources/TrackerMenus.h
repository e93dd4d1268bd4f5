#pragma once

// The tracker's menus, by resource name: "TrackerMain", "TrackerMainSmall",
// "CrossRefMain" and "JumpTopicMain".

#include "window/Menu.h"

#include <optional>
#include <string_view>

namespace pathwise::tracker {

std::optional<window::Menu> loadMenu(std::string_view name);

} // namespace pathwise::tracker
