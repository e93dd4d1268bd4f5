#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pathwise::profile {

// The directory of the per-user settings: $PATHWISE_SETTINGS_DIR, else
// $XDG_CONFIG_HOME/pathwise, else ~/.config/pathwise. Empty variables count as
// unset, and a relative XDG_CONFIG_HOME is ignored.
[[nodiscard]] std::filesystem::path settingsDirectory();

// WIN.INI, the file of per-user settings, in the settings directory.
[[nodiscard]] std::filesystem::path winIniPath();

// The private-profile functions applied to WIN.INI. A write that sets a value
// creates the settings directory first when it is missing.
[[nodiscard]] std::string getProfileString(std::optional<std::string_view> section,
                                           std::optional<std::string_view> key,
                                           std::string_view defaultValue, std::size_t size);
[[nodiscard]] int getProfileInt(std::string_view section, std::string_view key, int defaultValue);
bool writeProfileString(std::optional<std::string_view> section,
                        std::optional<std::string_view> key, std::optional<std::string_view> value);

} // namespace pathwise::profile
