#include "search/ResultSort.h"

#include <utility>

namespace pathwise::tracker {

namespace {

unsigned char upper(unsigned char c) {
    return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

// Whether the pair (left, right) is strictly out of order.
bool outOfOrder(const ResultEntry& left, const ResultEntry& right, const TopicTable& table,
                SortOrder order) {
    switch (order) {
    case SortOrder::Occurrences:
        return left.Occurrences < right.Occurrences;
    case SortOrder::TopicOrder:
        return left.Topic > right.Topic;
    case SortOrder::Alphabetic:
        return CompareTitles(table.Topics[static_cast<std::size_t>(left.Topic)].Title,
                             table.Topics[static_cast<std::size_t>(right.Topic)].Title) > 0;
    }
    return false;
}

} // namespace

int CompareTitles(std::string_view left, std::string_view right) {
    std::size_t i = 0;
    for (; i < left.size() && i < right.size(); ++i) {
        const int l = upper(static_cast<unsigned char>(left[i]));
        const int r = upper(static_cast<unsigned char>(right[i]));
        if (l != r)
            return l - r;
    }
    if (left.size() == right.size())
        return 0;
    return i == left.size() ? -1 : 1;
}

// A bubble sort: passes over adjacent pairs until one makes no swap. Only a
// pair strictly out of order is swapped, so equal keys keep their order.
void SortResults(ResultList& list, const TopicTable& table, SortOrder order) {
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (int i = 0; i + 1 < list.Count; ++i) {
            auto& left = list.Entries[static_cast<std::size_t>(i)];
            auto& right = list.Entries[static_cast<std::size_t>(i + 1)];
            if (outOfOrder(left, right, table, order)) {
                std::swap(left, right);
                swapped = true;
            }
        }
    }
}

} // namespace pathwise::tracker
