#pragma once

// The hot spots the viewer offers under a topic: a jump to each of its
// direct subtopics, and a pop-up of the topic it belongs to.

#include "HelpTopics.h"
#include "HotSpotColours.h"

#include <string>
#include <vector>

namespace pathwise::winhelp {

struct HotSpot {
    HotSpotKind kind = HotSpotKind::jump;
    int topic = 0;    // the topic it jumps to or pops up
    std::string text; // what is drawn in the hot spot's colour
};

// The hot spots of topic `number` of `topics`: the pop-up of its parent
// first (for a topic below the top level), then the jumps to its direct
// subtopics in order.
[[nodiscard]] std::vector<HotSpot> HotSpotsOf(const std::vector<TopicRecord>& topics, int number);

} // namespace pathwise::winhelp
