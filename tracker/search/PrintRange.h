#pragma once

// The range of topics to print, as topic numbers counted from 1 (number n
// is row n - 1 of the topic table), and how it fills the results list.

#include "project/TopicTable.h"

#include <cstdint>

namespace pathwise::tracker {

struct ResultList;

struct PrintRange {
    std::int16_t Start = 1;
    std::int16_t End = 1;
};

// The range brought into 1 to `topicCount`, the end not before the start.
[[nodiscard]] PrintRange BoundPrintRange(PrintRange range, int topicCount);

// The end of "Select all Related Topics": the last topic inside the branch
// of topic `start` (the start itself when it has no children).
[[nodiscard]] std::int16_t RelatedTopicsEnd(const TopicTable& table, std::int16_t start);

// Adds the topics of the range (bounded first): a topic already listed
// counts one more occurrence, the others are appended while there is room.
// An empty table adds nothing.
void AddPrintRange(ResultList& list, const TopicTable& table, PrintRange range);

} // namespace pathwise::tracker
