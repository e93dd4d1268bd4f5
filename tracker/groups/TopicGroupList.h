#pragma once

// The topic groups of the tracked help project as the last load found them,
// in the order of their names, without regard to case. The help project file
// is the truth: every command that works on groups loads them afresh first
// (TopicGroupStore.h), so the list lives from one load to the operation that
// follows it.

#include "groups/TopicGroup.h"

#include <cstdint>
#include <vector>

namespace pathwise::tracker {

struct TopicGroupList {
    // The dialogs list and the matches count at most this many groups; a
    // project file holding more (written by hand) keeps them all, and the
    // ones beyond are listed once others are deleted.
    static constexpr int Capacity = 30;

    std::vector<TopicGroup> Groups;

    [[nodiscard]] int Count() const { return static_cast<int>(Groups.size()); }
    // How many of the groups the dialogs list.
    [[nodiscard]] int Listed() const { return Count() < Capacity ? Count() : Capacity; }
    [[nodiscard]] bool Has(int position) const { return position >= 0 && position < Count(); }
    [[nodiscard]] const TopicGroup& At(int position) const {
        return Groups[static_cast<std::size_t>(position)];
    }

    // The position of the first group named exactly `name` (letter case
    // counts), or -1.
    [[nodiscard]] int Find(std::string_view name) const;
    // The position of the first group with the same name and topics as
    // `group`, or -1: where a group shown before a load is after it.
    [[nodiscard]] int Locate(const TopicGroup& group) const;
    // The positions of the listed groups that hold `topic`, in list order.
    [[nodiscard]] std::vector<int> Matching(TopicNumber topic) const;
};

} // namespace pathwise::tracker
