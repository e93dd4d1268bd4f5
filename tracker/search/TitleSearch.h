#pragma once

// The title search: every topic whose title contains the phrase.

#include "project/TopicTable.h"
#include "search/ResultList.h"

#include <string_view>

namespace pathwise::tracker {

struct TitleSearchOutcome {
    bool found = false;
    // The list reached its 200 entries (the search stopped there).
    bool reachedLimit = false;
};

// Adds every topic, in table order, whose title contains `phrase` (A to Z
// folded to a to z in both unless `caseSensitive`; other letters never; an
// empty phrase is in every title) while the list has room. A topic found
// again gets another entry.
TitleSearchOutcome RunTitleSearchOn(ResultList& list, const TopicTable& table,
                                    std::string_view phrase, bool caseSensitive,
                                    bool clearPrevious);

} // namespace pathwise::tracker
