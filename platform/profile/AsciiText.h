#pragma once

#include <string_view>

namespace pathwise::profile {

// Removes spaces and tabs from both ends, the blanks a settings line may carry
// around its names and values.
[[nodiscard]] std::string_view trimBlanks(std::string_view text);

// Compares two names as settings files do: letters A-Z match a-z, every other
// byte matches only itself.
[[nodiscard]] bool equalsIgnoringCase(std::string_view a, std::string_view b);

} // namespace pathwise::profile
