#include "project/ProfileAccess.h"

#include "profile/PrivateProfile.h"

#include <filesystem>
#include <optional>

namespace pathwise::tracker {

void PrivateProfileAccess::flush(std::string_view file) {
    profile::writePrivateProfileString(std::nullopt, std::nullopt, std::nullopt,
                                       std::filesystem::path(file));
}

int PrivateProfileAccess::readInt(std::string_view section, std::string_view key, int defaultValue,
                                  std::string_view file) {
    return profile::getPrivateProfileInt(section, key, defaultValue, std::filesystem::path(file));
}

} // namespace pathwise::tracker
