#include "search/PrintRange.h"

#include "search/ResultList.h"

namespace pathwise::tracker {

PrintRange BoundPrintRange(PrintRange range, int topicCount) {
    const auto count = static_cast<std::int16_t>(topicCount);
    if (range.Start < 1)
        range.Start = 1;
    if (range.Start > count)
        range.Start = count;
    if (range.End < range.Start)
        range.End = range.Start;
    if (range.End > count)
        range.End = count;
    return range;
}

std::int16_t RelatedTopicsEnd(const TopicTable& table, std::int16_t start) {
    const TopicNumber startRow = static_cast<TopicNumber>(start - 1);
    if (!table.Contains(startRow))
        return start;
    const auto level = table.Topics[static_cast<std::size_t>(startRow)].Level;
    TopicNumber row = start;
    while (row < table.TopicCount && table.Topics[static_cast<std::size_t>(row)].Level > level)
        ++row;
    return row;
}

void AddPrintRange(ResultList& list, const TopicTable& table, PrintRange range) {
    if (table.TopicCount <= 0)
        return;
    range = BoundPrintRange(range, table.TopicCount);
    for (int n = range.Start; n <= range.End; ++n)
        (void)list.AddHit(table, static_cast<TopicNumber>(n - 1));
}

} // namespace pathwise::tracker
