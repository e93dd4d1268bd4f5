#include "HotSpots.h"

namespace pathwise::winhelp {

namespace {

int levelOf(const std::vector<TopicRecord>& topics, int number) {
    return topics[static_cast<std::size_t>(number)].Level;
}

std::optional<int> parentOf(const std::vector<TopicRecord>& topics, int number) {
    const int level = levelOf(topics, number);
    for (int t = number - 1; t >= 0; --t)
        if (levelOf(topics, t) < level)
            return t;
    return std::nullopt;
}

} // namespace

std::vector<HotSpot> HotSpotsOf(const std::vector<TopicRecord>& topics, int number) {
    std::vector<HotSpot> spots;
    const int count = static_cast<int>(topics.size());
    if (number < 0 || number >= count)
        return spots;
    if (const auto parent = parentOf(topics, number))
        spots.push_back(
            {HotSpotKind::popup, *parent, topics[static_cast<std::size_t>(*parent)].Title});
    const int level = levelOf(topics, number);
    for (int t = number + 1; t < count && levelOf(topics, t) > level; ++t)
        if (levelOf(topics, t) == level + 1)
            spots.push_back({HotSpotKind::jump, t, topics[static_cast<std::size_t>(t)].Title});
    return spots;
}

} // namespace pathwise::winhelp
