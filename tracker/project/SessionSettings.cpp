#include "project/SessionSettings.h"

#include "profile/PrivateProfile.h"
#include "profile/ProfileInt.h"
#include "profile/WinIni.h"

#include <cctype>
#include <optional>

namespace pathwise::tracker {

namespace {

namespace fs = std::filesystem;

fs::path fileOrWinIni(const fs::path& file) {
    return file.empty() ? profile::winIniPath() : file;
}

// Sections and keys match without regard to case, as in the files.
std::string heldKey(const fs::path& file, std::string_view section, std::string_view key) {
    std::string text = file.string();
    text.push_back('\n');
    for (const std::string_view part : {section, std::string_view("\n"), key})
        for (const char c : part)
            text.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    return text;
}

} // namespace

bool SessionSettings::write(std::string_view section, std::string_view key, std::string_view value,
                            const fs::path& file) {
    const fs::path target = fileOrWinIni(file);
    const bool written = file.empty()
                             ? profile::writeProfileString(section, key, value)
                             : profile::writePrivateProfileString(section, key, value, target);
    const std::string held = heldKey(target, section, key);
    if (written) {
        held_.erase(held);
        return true;
    }
    held_[held] = std::string(value);
    if (told_.insert(target).second && tell_)
        tell_(target);
    return false;
}

const std::string* SessionSettings::held(const fs::path& file, std::string_view section,
                                         std::string_view key) const {
    const auto found = held_.find(heldKey(file, section, key));
    return found == held_.end() ? nullptr : &found->second;
}

int SessionSettings::heldOr(const fs::path& file, std::string_view section, std::string_view key,
                            int fromFile) const {
    const std::string* value = held(file, section, key);
    return value != nullptr ? profile::parseProfileInt(*value).value_or(fromFile) : fromFile;
}

int SessionSettings::readWinIniInt(std::string_view section, std::string_view key,
                                   int defaultValue) {
    return heldOr(profile::winIniPath(), section, key,
                  profile::getProfileInt(section, key, defaultValue));
}

std::string SessionSettings::readString(std::string_view section, std::string_view key,
                                        std::string_view defaultValue, std::size_t size,
                                        const fs::path& file) {
    if (const std::string* value = held(file, section, key); value != nullptr && size > 0)
        return value->substr(0, size - 1);
    return profile::getPrivateProfileString(section, key, defaultValue, size, file);
}

void SessionSettings::flush(std::string_view file) {
    profile::writePrivateProfileString(std::nullopt, std::nullopt, std::nullopt, fs::path(file));
}

int SessionSettings::readInt(std::string_view section, std::string_view key, int defaultValue,
                             std::string_view file) {
    const fs::path path(file);
    return heldOr(path, section, key,
                  profile::getPrivateProfileInt(section, key, defaultValue, path));
}

} // namespace pathwise::tracker
