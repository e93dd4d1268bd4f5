#include "search/TitleSearch.h"

#include <string>

namespace pathwise::tracker {

namespace {

// A to Z become a to z; every other byte stays as it is.
std::string FoldAscii(std::string_view text) {
    std::string folded(text);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

} // namespace

TitleSearchOutcome RunTitleSearchOn(ResultList& list, const TopicTable& table,
                                    std::string_view phrase, bool caseSensitive,
                                    bool clearPrevious) {
    TitleSearchOutcome outcome;
    const std::string wanted = caseSensitive ? std::string(phrase) : FoldAscii(phrase);
    if (clearPrevious)
        list.Clear();
    for (TopicNumber t = 0; t < table.TopicCount && !list.Full(); ++t) {
        const std::string& title = table.Topics[static_cast<std::size_t>(t)].Title;
        const std::string seen = caseSensitive ? title : FoldAscii(title);
        if (seen.find(wanted) == std::string::npos)
            continue;
        outcome.found = true;
        (void)list.Add(table, t);
        if (list.Full()) {
            outcome.reachedLimit = true;
            break;
        }
    }
    return outcome;
}

} // namespace pathwise::tracker
