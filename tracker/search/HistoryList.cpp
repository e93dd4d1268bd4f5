#include "search/HistoryList.h"

#include "search/ResultList.h"
#include "window/AsciiCase.h"

namespace pathwise::tracker {

bool HistoryTextMatches(const std::string& text, const std::string& title) {
    if (text.empty())
        return title.empty();
    return window::startsWithIgnoringCase(title, std::string_view(text).substr(0, text.size() - 1));
}

void FillFromHistory(ResultList& list, const TopicTable& table,
                     const std::vector<std::string>& texts) {
    list.Clear();
    for (const std::string& text : texts)
        for (TopicNumber t = 0; t < table.TopicCount && !list.Full(); ++t)
            if (HistoryTextMatches(text, table.Topics[static_cast<std::size_t>(t)].Title))
                (void)list.AddHit(table, t);
}

} // namespace pathwise::tracker
