#pragma once

// The viewer's history turned into results: each history text is matched
// against the topic titles, and every topic it matches is listed, counting
// one occurrence per matching text.

#include "project/TopicTable.h"

#include <string>
#include <vector>

namespace pathwise::tracker {

struct ResultList;

struct HistoryLimits {
    static constexpr int Texts = 40;          // history texts used
    static constexpr std::size_t Length = 99; // characters kept of each
};

// Whether `title` begins with the history text less its last character,
// letters a to z compared without regard to case, all else exactly. A
// one-character text matches every title; an empty one only empty titles.
[[nodiscard]] bool HistoryTextMatches(const std::string& text, const std::string& title);

// Empties the list and fills it from the texts in their order, topics in
// table order within each, up to the list's 200 entries; once it is full,
// later matches change nothing.
void FillFromHistory(ResultList& list, const TopicTable& table,
                     const std::vector<std::string>& texts);

} // namespace pathwise::tracker
