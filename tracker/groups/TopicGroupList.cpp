/*
 * Searches the loaded groups by name, by name and topics, or by a held topic, and returns list
 * positions.
 */
#include "groups/TopicGroupList.h"

namespace pathwise::tracker {

int TopicGroupList::Find(std::string_view name) const {
    for (int i = 0; i < Count(); ++i)
        if (At(i).Name == name)
            return i;
    return -1;
}

int TopicGroupList::Locate(const TopicGroup& group) const {
    for (int i = 0; i < Count(); ++i)
        if (At(i).Name == group.Name && At(i).Topics == group.Topics)
            return i;
    return -1;
}

std::vector<int> TopicGroupList::Matching(TopicNumber topic) const {
    std::vector<int> positions;
    // Only the first Listed() groups, at most 30, are checked, so the positions found match what
    // the dialog shows.
    for (int i = 0; i < Listed(); ++i)
        if (At(i).Holds(topic))
            positions.push_back(i);
    return positions;
}

} // namespace pathwise::tracker
