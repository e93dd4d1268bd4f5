#include "search/WordSearch.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace pathwise::tracker {

namespace {

const KeywordRecord* FindKeyword(const KeywordIndex& keywords, const std::string& criterion) {
    for (int i = 0; i < keywords.EntryCount; ++i)
        if (keywords.Entries[static_cast<std::size_t>(i)].Keyword == criterion)
            return &keywords.Entries[static_cast<std::size_t>(i)];
    return nullptr;
}

// A token of a topic list as the topic it names: read as a decimal number,
// truncated to 16 bits; nothing when it names no topic of the table.
std::optional<TopicNumber> TopicOfToken(const std::string& token, const TopicTable& table) {
    char* end = nullptr;
    const double value = std::strtod(token.c_str(), &end);
    if (end == token.c_str())
        return std::nullopt;
    const auto topic = static_cast<TopicNumber>(static_cast<long>(value));
    if (!table.Contains(topic))
        return std::nullopt;
    return topic;
}

// The non-empty tokens of a comma-separated list.
std::vector<std::string> Tokens(std::string_view list) {
    std::vector<std::string> tokens;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        if (comma > start)
            tokens.emplace_back(list.substr(start, comma - start));
        start = comma + 1;
    }
    return tokens;
}

bool ListedForEvery(TopicNumber topic, const SearchState& search) {
    for (int c = 0; c < search.CriteriaCount; ++c) {
        const auto& matches = search.MatchLists[static_cast<std::size_t>(c)];
        if (std::find(matches.begin(), matches.end(), topic) == matches.end())
            return false;
    }
    return true;
}

} // namespace

WordSearchOutcome RunWordSearchOn(ResultList& list, const TopicTable& table,
                                  const KeywordIndex& keywords, SearchState& search) {
    WordSearchOutcome outcome;
    if (search.ClearPreviousResults)
        list.Clear();
    for (int c = 0; c < search.CriteriaCount; ++c) {
        auto& matches = search.MatchLists[static_cast<std::size_t>(c)];
        matches.clear();
        const KeywordRecord* keyword =
            FindKeyword(keywords, search.SearchCriteria[static_cast<std::size_t>(c)]);
        if (keyword == nullptr) {
            outcome.unknownCriterion = true;
            return outcome;
        }
        for (const std::string& token : Tokens(keyword->TopicList)) {
            if (matches.size() >= SearchState::MatchCapacity)
                break;
            const auto topic = TopicOfToken(token, table);
            if (!topic)
                continue;
            if (const int listed = list.Find(*topic); listed >= 0) {
                ++list.Entries[static_cast<std::size_t>(listed)].Occurrences;
            } else if (!list.Full()) {
                (void)list.Add(table, *topic);
                if (list.Full()) {
                    outcome.reachedLimit = true;
                    break; // the rest of this criterion is skipped
                }
            }
            matches.push_back(*topic);
        }
    }
    if (search.AndCriteria && search.CriteriaCount > 0) {
        for (int i = 0; i < list.Count;) {
            if (ListedForEvery(list.Entries[static_cast<std::size_t>(i)].Topic, search))
                ++i;
            else
                list.Remove(i);
        }
    }
    return outcome;
}

} // namespace pathwise::tracker
