#include "groups/TopicGroupStore.h"

#include "profile/FileBytes.h"
#include "profile/IniText.h"
#include "profile/PrivateProfile.h"
#include "profile/ProfileInt.h"
#include "profile/ProfileUpdate.h"
#include "window/ListBox.h"

#include <algorithm>

namespace pathwise::tracker {

namespace {

constexpr std::string_view kSection = "LODESTAR";
constexpr std::string_view kCountKey = "NumGroups";
constexpr std::string_view kKeyPrefix = "TopicGroup";

std::string GroupKey(int n) {
    return std::string(kKeyPrefix) + std::to_string(n);
}

// The highest n of the "TopicGroup<n>" keys the section holds, so that a
// "NumGroups" far beyond them is not walked key by key.
int HighestGroupKey(const profile::IniText& ini) {
    int highest = 0;
    for (const std::string_view key : ini.keys(kSection)) {
        if (key.size() <= kKeyPrefix.size() ||
            !std::equal(kKeyPrefix.begin(), kKeyPrefix.end(), key.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            }))
            continue;
        const std::string_view digits = key.substr(kKeyPrefix.size());
        if (digits.find_first_not_of("0123456789") == std::string_view::npos)
            highest = std::max(highest, profile::parseProfileInt(digits).value_or(0));
    }
    return highest;
}

int StoredCount(const profile::IniText& ini) {
    const auto value = ini.value(kSection, kCountKey);
    return value ? profile::parseProfileInt(*value).value_or(0) : 0;
}

int LastKey(const TopicGroupList& list) {
    int last = list.Count();
    for (const TopicGroup& group : list.Groups)
        last = std::max(last, group.Key);
    return last;
}

bool WriteCount(int count, const std::filesystem::path& file) {
    return profile::writePrivateProfileString(kSection, kCountKey, std::to_string(count), file);
}

// Writes the groups as keys 1 to n with "NumGroups" n and removes the group
// keys from n + 1 to `lastKey`, in one write.
bool WriteInOrder(const std::vector<TopicGroup>& groups, int lastKey,
                  const std::filesystem::path& file) {
    return profile::updateProfileFile(file, [&](profile::IniText& ini) {
        const int count = static_cast<int>(groups.size());
        for (int j = 0; j < count; ++j)
            if (!ini.setValue(kSection, GroupKey(j + 1),
                              groups[static_cast<std::size_t>(j)].StoredValue()))
                return false;
        for (int n = count + 1; n <= lastKey; ++n)
            (void)ini.removeKey(kSection, GroupKey(n));
        return ini.setValue(kSection, kCountKey, std::to_string(count));
    });
}

void NumberInOrder(std::vector<TopicGroup>& groups) {
    for (std::size_t j = 0; j < groups.size(); ++j)
        groups[j].Key = static_cast<int>(j) + 1;
}

} // namespace

GroupLoad LoadTopicGroups(const std::filesystem::path& file) {
    const profile::IniText ini = profile::IniText::parse(profile::readFileBytes(file).bytes);
    const int stored = StoredCount(ini);
    const int lastKey = std::min(stored, HighestGroupKey(ini));

    GroupLoad load;
    load.Gaps = std::max(stored, 0) - std::max(lastKey, 0);
    // Sorted as the tracker's list boxes sort: by the whole stored text, ASCII
    // letters without regard to case, equal texts in key order.
    window::ListBox sorted(0, {.sorted = true});
    for (int n = 1; n <= lastKey; ++n) {
        const auto value = ini.value(kSection, GroupKey(n));
        if (!value || value->empty()) {
            ++load.Gaps;
            continue;
        }
        const int index =
            sorted.addString(std::string(value->substr(0, TopicGroup::ValueCapacity)));
        (void)sorted.setItemData(index, n);
    }
    for (int j = 0; j < sorted.count(); ++j) {
        TopicGroup group = TopicGroup::FromValue(sorted.itemText(j).value_or(""));
        group.Key = sorted.itemData(j).value_or(0);
        load.List.Groups.push_back(std::move(group));
    }

    const int count = load.List.Count();
    if (load.Gaps > 0) {
        load.CountWritten = WriteInOrder(load.List.Groups, lastKey, file);
        if (load.CountWritten)
            NumberInOrder(load.List.Groups);
    } else if (count != stored) {
        // A count that is already right is not written again, so that looking
        // at the groups of a project without any leaves its file alone.
        load.CountWritten = WriteCount(count, file);
    }
    return load;
}

GroupWrite AddTopicGroup(TopicGroupList& list, std::string_view value,
                         const std::filesystem::path& file) {
    // After the last key in use: the same as count + 1 when the keys run from
    // 1 without a gap, and never a key that holds another group when not.
    const int key = LastKey(list) + 1;
    if (!profile::writePrivateProfileString(kSection, GroupKey(key), value, file))
        return GroupWrite::groupNotWritten;
    TopicGroup group = TopicGroup::FromValue(value);
    group.Key = key;
    list.Groups.push_back(std::move(group));
    return WriteCount(key, file) ? GroupWrite::written : GroupWrite::countNotWritten;
}

GroupWrite ReplaceTopicGroup(TopicGroupList& list, int position, std::string_view value,
                             const std::filesystem::path& file) {
    if (!list.Has(position))
        return GroupWrite::groupNotWritten;
    TopicGroup& group = list.Groups[static_cast<std::size_t>(position)];
    if (!profile::writePrivateProfileString(kSection, GroupKey(group.Key), value, file))
        return GroupWrite::groupNotWritten;
    const int key = group.Key;
    group = TopicGroup::FromValue(value);
    group.Key = key;
    return WriteCount(LastKey(list), file) ? GroupWrite::written : GroupWrite::countNotWritten;
}

bool DeleteTopicGroup(TopicGroupList& list, int position, const std::filesystem::path& file) {
    if (!list.Has(position))
        return false;
    std::vector<TopicGroup> kept = list.Groups;
    kept.erase(kept.begin() + position);
    if (!WriteInOrder(kept, LastKey(list), file))
        return false;
    NumberInOrder(kept);
    list.Groups = std::move(kept);
    return true;
}

} // namespace pathwise::tracker
