#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace pathwise::tracker {

// A topic's number: its position in the project's [MAP] section, which is also
// its context number in the help file and the number the help file reports
// when the viewer shows it.
using TopicNumber = std::int16_t;

// One topic of the tracked help file, as its [MAP] entry gives it.
struct TopicRecord {
    static constexpr int LowestLevel = 0;
    static constexpr int DeepestLevel = 9;
    static constexpr std::size_t TitleCapacity = 135;
    static constexpr std::size_t ContextLength = 11;

    std::int16_t Level = 0;    // heading level, 0 (top) to 9
    std::string Title;         // up to 135 characters
    std::string ContextString; // the first 11 characters of the entry
};

} // namespace pathwise::tracker
