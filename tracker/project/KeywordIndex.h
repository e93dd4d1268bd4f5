#pragma once

#include "project/KeywordRecord.h"

#include <array>
#include <cstdint>

namespace pathwise::tracker {

// The keyword lines of the loaded project, searched by the word search.
struct KeywordIndex {
    static constexpr int Capacity = 4000;

    std::array<KeywordRecord, Capacity> Entries{};
    std::int16_t EntryCount = 0;
    // 1 when the last keyword load succeeded; the word search refuses to run
    // while it is 0.
    std::int16_t KeywordsLoaded = 0;
};

} // namespace pathwise::tracker
