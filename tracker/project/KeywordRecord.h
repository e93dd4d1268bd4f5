#pragma once

#include <cstddef>
#include <string>

namespace pathwise::tracker {

// One line of the keyword file: a keyword and the topics that carry it.
struct KeywordRecord {
    static constexpr std::size_t KeywordCapacity = 24;
    static constexpr std::size_t TopicListCapacity = 999;

    std::string Keyword;   // up to 24 characters
    std::string TopicList; // decimal topic numbers separated by commas, up to 999 characters
};

} // namespace pathwise::tracker
