#include "profile/WinIni.h"

#include "profile/PrivateProfile.h"

#include <cstdlib>
#include <pwd.h>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace pathwise::profile {
namespace {

std::optional<std::filesystem::path> environmentPath(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        return std::nullopt;
    return std::filesystem::path(value);
}

std::filesystem::path homeDirectory() {
    if (auto home = environmentPath("HOME"))
        return *home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr)
        return found->pw_dir;
    return "/";
}

} // namespace

std::filesystem::path settingsDirectory() {
    if (auto dir = environmentPath("PATHWISE_SETTINGS_DIR"))
        return *dir;
    if (auto config = environmentPath("XDG_CONFIG_HOME"); config && config->is_absolute())
        return *config / "pathwise";
    return homeDirectory() / ".config" / "pathwise";
}

std::filesystem::path winIniPath() {
    return settingsDirectory() / "WIN.INI";
}

std::string getProfileString(std::optional<std::string_view> section,
                             std::optional<std::string_view> key, std::string_view defaultValue,
                             std::size_t size) {
    return getPrivateProfileString(section, key, defaultValue, size, winIniPath());
}

int getProfileInt(std::string_view section, std::string_view key, int defaultValue) {
    return getPrivateProfileInt(section, key, defaultValue, winIniPath());
}

bool writeProfileString(std::optional<std::string_view> section,
                        std::optional<std::string_view> key,
                        std::optional<std::string_view> value) {
    if (section && key && value) {
        std::error_code ignored; // a directory that cannot be made fails the write below
        std::filesystem::create_directories(settingsDirectory(), ignored);
    }
    return writePrivateProfileString(section, key, value, winIniPath());
}

} // namespace pathwise::profile
