#pragma once

#include "project/TopicRecord.h"

#include <array>
#include <cstdint>

namespace pathwise::tracker {

// The loaded project's topics in [MAP] order, and the navigation state that
// every window of the tracker reads and changes: the current topic, how many
// levels the outline shows, and which deeper topics are shown one by one.
struct TopicTable {
    static constexpr int Capacity = 900;
    static constexpr int DefaultNumLevels = 7;

    std::array<TopicRecord, Capacity> Topics{};
    std::int16_t TopicCount = 0;
    TopicNumber Selection = 0;
    std::int16_t NumLevels = DefaultNumLevels;
    std::int16_t DisplayDepth = DefaultNumLevels;
    std::array<TopicNumber, Capacity> OpenedTopics{};
    std::int16_t OpenedCount = 0;

    // Queries on topic numbers. A number outside 0 to TopicCount - 1 is
    // neither shown nor a parent, and climbs to topic 0, the last resort; no
    // query reads a row beyond the loaded ones.
    [[nodiscard]] bool IsOpened(TopicNumber t) const;
    [[nodiscard]] bool IsShown(TopicNumber t) const;
    [[nodiscard]] bool HasChildren(TopicNumber t) const;
    [[nodiscard]] TopicNumber ParentOf(TopicNumber t) const;
    [[nodiscard]] TopicNumber BackToShown(TopicNumber t) const;
    void ClearOpened();

    // Appends t to OpenedTopics; false, and nothing changes, when all slots
    // are in use.
    bool AddOpened(TopicNumber t);

    // Whether t names a loaded row.
    [[nodiscard]] bool Contains(TopicNumber t) const {
        return t >= 0 && t < TopicCount && t < Capacity;
    }
};

} // namespace pathwise::tracker
