#pragma once

// The topic groups in the help project file, section "LODESTAR":
//
//   NumGroups=2
//   TopicGroup1=Printing::->4,9,4
//   TopicGroup2=apple::->12
//
// Every write goes through the settings-file layer: each is atomic and
// leaves the file's other lines as they were. A write that renumbers keys
// (dropping a gap, deleting a group) is one write, so no group is lost when
// the program dies half-way.

#include "groups/TopicGroupList.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace pathwise::tracker {

struct GroupLoad {
    TopicGroupList List;
    int Gaps = 0;             // empty or missing keys below "NumGroups", dropped
    bool CountWritten = true; // false: the file could not be brought up to date
};

// Reads the groups, sorts them by name and, when keys were missing, writes
// them back as keys 1 to n in that order with "NumGroups" n. Each group
// remembers the key it is stored under, so a replacing save writes the
// group the user chose whatever the order of the keys.
[[nodiscard]] GroupLoad LoadTopicGroups(const std::filesystem::path& file);

enum class GroupWrite {
    written,
    groupNotWritten, // nothing changed
    countNotWritten, // the group's key was written, "NumGroups" not
};

// Stores `value` (FreshGroupValue) as a new group under the key after the
// last one and appends it to the list.
[[nodiscard]] GroupWrite AddTopicGroup(TopicGroupList& list, std::string_view value,
                                       const std::filesystem::path& file);
// Stores `value` in place of the group at `position`, under its key.
[[nodiscard]] GroupWrite ReplaceTopicGroup(TopicGroupList& list, int position,
                                           std::string_view value,
                                           const std::filesystem::path& file);
// Writes every group but the one at `position` as keys 1, 2, ... in list
// order, removes the keys left over and lowers "NumGroups". The list then
// holds what the file holds. False, with file and list unchanged, when the
// file cannot be written.
[[nodiscard]] bool DeleteTopicGroup(TopicGroupList& list, int position,
                                    const std::filesystem::path& file);

} // namespace pathwise::tracker
