#pragma once

// The word search: the topics the keyword index lists for each criterion,
// counted, combined with OR or AND.

#include "project/KeywordIndex.h"
#include "project/TopicTable.h"
#include "search/ResultList.h"
#include "search/SearchState.h"

namespace pathwise::tracker {

struct WordSearchOutcome {
    // A criterion equal to no keyword ended the search (the window is not
    // refreshed).
    bool unknownCriterion = false;
    // The list reached its 200 entries.
    bool reachedLimit = false;
};

// Fills `list` from the first `search.CriteriaCount` criteria. Each number of
// a keyword's topic list counts once more for a listed topic, or adds it while
// the list has room; only the first 1000 numbers of a criterion count. A
// number that names no topic (not a number, negative, or past the table) is
// skipped. With AND, every entry (earlier ones too) not listed for every
// criterion is removed afterwards.
WordSearchOutcome RunWordSearchOn(ResultList& list, const TopicTable& table,
                                  const KeywordIndex& keywords, SearchState& search);

} // namespace pathwise::tracker
