#include "project/TopicTable.h"

#include <algorithm>

namespace pathwise::tracker {

bool TopicTable::IsOpened(TopicNumber t) const {
    const auto used = OpenedTopics.begin() + std::clamp<int>(OpenedCount, 0, Capacity);
    return std::find(OpenedTopics.begin(), used, t) != used;
}

bool TopicTable::IsShown(TopicNumber t) const {
    return Contains(t) && (Topics[t].Level <= DisplayDepth || IsOpened(t));
}

bool TopicTable::HasChildren(TopicNumber t) const {
    return Contains(t) && t < TopicCount - 1 && Topics[t + 1].Level > Topics[t].Level;
}

TopicNumber TopicTable::ParentOf(TopicNumber t) const {
    if (!Contains(t))
        return 0;
    const auto level = Topics[t].Level;
    auto i = t;
    while (i > 0 && Topics[i].Level > 0 && Topics[i].Level >= level)
        --i;
    return i;
}

TopicNumber TopicTable::BackToShown(TopicNumber t) const {
    if (!Contains(t))
        return 0;
    while (t > 0 && !IsShown(t))
        --t;
    return t;
}

void TopicTable::ClearOpened() {
    std::fill_n(OpenedTopics.begin(), std::clamp<int>(OpenedCount, 0, Capacity), TopicNumber{0});
    OpenedCount = 0;
}

bool TopicTable::AddOpened(TopicNumber t) {
    if (OpenedCount < 0 || OpenedCount >= Capacity)
        return false;
    OpenedTopics[OpenedCount] = t;
    ++OpenedCount;
    return true;
}

} // namespace pathwise::tracker
