#include "search/ResultList.h"

#include <algorithm>

namespace pathwise::tracker {

int ResultList::Find(TopicNumber topic) const {
    for (int i = 0; i < Count; ++i)
        if (Entries[static_cast<std::size_t>(i)].Topic == topic)
            return i;
    return -1;
}

bool ResultList::Add(const TopicTable& table, TopicNumber topic) {
    if (Full() || !table.Contains(topic))
        return false;
    Entries[static_cast<std::size_t>(Count)] =
        ResultEntry{topic, table.Topics[static_cast<std::size_t>(topic)].Level, 1, {}};
    ++Count;
    return true;
}

bool ResultList::AddHit(const TopicTable& table, TopicNumber topic) {
    if (const int listed = Find(topic); listed >= 0) {
        ++Entries[static_cast<std::size_t>(listed)].Occurrences;
        return true;
    }
    return Add(table, topic);
}

void ResultList::Remove(int index) {
    if (index < 0 || index >= Count)
        return;
    const auto first = Entries.begin() + index;
    std::move(first + 1, Entries.begin() + Count, first);
    --Count;
}

} // namespace pathwise::tracker
