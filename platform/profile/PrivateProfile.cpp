#include "profile/PrivateProfile.h"

#include "profile/FileBytes.h"
#include "profile/IniText.h"
#include "profile/ProfileInt.h"
#include "profile/ProfileUpdate.h"

#include <vector>

namespace pathwise::profile {
namespace {

IniText readProfile(const std::filesystem::path& file) {
    const auto contents = readFileBytes(file);
    return IniText::parse(contents.bytes);
}

std::string fitted(std::string_view text, std::size_t size) {
    return size == 0 ? std::string() : std::string(text.substr(0, size - 1));
}

std::string nameList(const std::vector<std::string_view>& names, std::size_t size) {
    std::string list;
    for (const auto name : names) {
        if (size == 0 || list.size() + name.size() + 1 > size - 1)
            break;
        list += name;
        list += '\0';
    }
    return list;
}

bool applyEdit(IniText& ini, std::string_view section, std::optional<std::string_view> key,
               std::optional<std::string_view> value) {
    if (!key)
        return ini.removeSection(section);
    if (!value)
        return ini.removeKey(section, *key);
    return ini.setValue(section, *key, *value);
}

} // namespace

std::string getPrivateProfileString(std::optional<std::string_view> section,
                                    std::optional<std::string_view> key,
                                    std::string_view defaultValue, std::size_t size,
                                    const std::filesystem::path& file) {
    const auto ini = readProfile(file);
    if (!section)
        return nameList(ini.sections(), size);
    if (!key)
        return nameList(ini.keys(*section), size);
    return fitted(ini.value(*section, *key).value_or(defaultValue), size);
}

int getPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue,
                         const std::filesystem::path& file) {
    const IniText ini = readProfile(file); // the value below points into it
    const auto value = ini.value(section, key);
    if (!value)
        return defaultValue;
    return parseProfileInt(*value).value_or(defaultValue);
}

bool writePrivateProfileString(std::optional<std::string_view> section,
                               std::optional<std::string_view> key,
                               std::optional<std::string_view> value,
                               const std::filesystem::path& file) {
    if (!section)
        return !key && !value;
    return updateProfileFile(file,
                             [&](IniText& ini) { return applyEdit(ini, *section, key, value); });
}

} // namespace pathwise::profile
