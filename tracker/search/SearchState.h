#pragma once

// What the word and title searches keep between their dialogs, for the
// program's life (TrackerState::Search).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pathwise::tracker {

struct SearchState {
    static constexpr int MaxCriteria = 5;
    static constexpr std::size_t CriterionCapacity = 24;
    static constexpr std::size_t MatchCapacity = 1000; // topic numbers kept per criterion
    static constexpr std::size_t PhraseCapacity = 29;

    // ---- the word search
    std::array<std::string, MaxCriteria> SearchCriteria{};
    std::int16_t CriteriaCount = 0;
    // Per criterion, the topics its keyword listed in the last search.
    std::array<std::vector<std::int16_t>, MaxCriteria> MatchLists{};
    bool AndCriteria = false;

    // ---- the title search
    std::string TitlePhrase;
    bool CaseSensitive = false;

    // ---- shared by the searches (and the print range)
    bool ClearPreviousResults = true;
    // One of the search-type dialogs is open: no second one opens.
    bool SearchDialogOpen = false;
};

} // namespace pathwise::tracker
