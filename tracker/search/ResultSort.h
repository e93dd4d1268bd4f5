#pragma once

// The three orders of the results window. Each sort is stable (entries with
// equal keys keep their order) and moves whole entries.

#include "project/TopicTable.h"
#include "search/ResultList.h"

#include <string_view>

namespace pathwise::tracker {

// The values of WIN.INI's "SearchSortOrder".
enum class SortOrder : int { Occurrences = 0, TopicOrder = 1, Alphabetic = 2 };

// Titles compared byte by byte, a to z taken as A to Z where two bytes
// differ; a title that ends first sorts first. Below, equal or above zero.
int CompareTitles(std::string_view left, std::string_view right);

void SortResults(ResultList& list, const TopicTable& table, SortOrder order);

} // namespace pathwise::tracker
