// The results window's three orders: stable, whole entries, and titles
// compared as upper case byte by byte.

#include "search/ResultSort.h"

#include <gtest/gtest.h>
#include <vector>

namespace pathwise::tracker {
namespace {

//  0 Overview | 1 Zebra crossings | 2 _Underscore notes | 3 apple
//  4 Apple pie | 5 Apple | 6 Banana | 7 Index
TopicTable titles() {
    // Eight topics at level 1, indexed as in the comment above. The mixed cases and the leading
    // "_" exercise the title comparison.
    TopicTable table;
    const char* names[] = {
        "Overview", "Zebra crossings", "_Underscore notes", "apple", "Apple pie", "Apple", "Banana",
        "Index"};
    for (const char* name : names)
        table.Topics[static_cast<std::size_t>(table.TopicCount++)] = TopicRecord{1, name, "ctx"};
    return table;
}

// A topic and the occurrence count to give its entry after Add.
struct Listed {
    TopicNumber topic;
    std::int16_t occurrences;
};

// The name labels the generated test and its printout. `listed` is the insertion order and
// `sorted` is the expected topic order afterwards.
struct SortCase {
    const char* name;
    SortOrder order;
    std::vector<Listed> listed;
    std::vector<TopicNumber> sorted;
};

class ResultSortTest : public ::testing::TestWithParam<SortCase> {};

TEST_P(ResultSortTest, SortsWholeEntriesKeepingEqualKeysInOrder) {
    const TopicTable table = titles();
    ResultList list;
    // Each entry gets a comment naming its topic. After sorting, a comment that no longer matches
    // its entry's topic would show that fields were moved separately.
    for (const Listed& each : GetParam().listed) {
        ASSERT_TRUE(list.Add(table, each.topic));
        // Count - 1 is the entry that Add has just appended.
        list.Entries[static_cast<std::size_t>(list.Count - 1)].Occurrences = each.occurrences;
        list.Entries[static_cast<std::size_t>(list.Count - 1)].Comment =
            "on " + std::to_string(each.topic);
    }
    SortResults(list, table, GetParam().order);
    std::vector<TopicNumber> got;
    for (int i = 0; i < list.Count; ++i) {
        const ResultEntry& entry = list.Entries[static_cast<std::size_t>(i)];
        got.push_back(entry.Topic);
        EXPECT_EQ(entry.Comment, "on " + std::to_string(entry.Topic)) << "the record came apart";
    }
    EXPECT_EQ(got, GetParam().sorted);
}

// Lets gtest print a parameter by its name rather than as raw bytes.
void PrintTo(const SortCase& c, std::ostream* os) {
    *os << c.name;
}

// Alphabetic: "Apple" (5) and "apple" (3) are equal and keep their listed order, then "APPLE PIE"
// (4), "ZEBRA" (1) and "_UNDERSCORE" (2). Occurrences: the two 3s keep order (0, 2), then 5 with
// 2, then 6 and 7 with 1.
INSTANTIATE_TEST_SUITE_P(
    Orders, ResultSortTest,
    ::testing::Values(
        // "Apple" and "apple" are equal as upper case and keep their order; a
        // title sorts before a longer one it begins; "_" comes after "Z".
        SortCase{"Alphabetic",
                 SortOrder::Alphabetic,
                 {{2, 1}, {1, 1}, {4, 1}, {5, 1}, {3, 1}},
                 {5, 3, 4, 1, 2}},
        SortCase{"OccurrencesDescendingEqualCountsInOrder",
                 SortOrder::Occurrences,
                 {{6, 1}, {0, 3}, {7, 1}, {2, 3}, {5, 2}},
                 {0, 2, 5, 6, 7}},
        SortCase{"TopicOrder", SortOrder::TopicOrder, {{7, 1}, {0, 1}, {5, 1}}, {0, 5, 7}},
        SortCase{"AllKeysEqualLeaveTheList",
                 SortOrder::Occurrences,
                 {{7, 2}, {0, 2}, {5, 2}},
                 {7, 0, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the sign of the result is checked.
TEST(CompareTitles, UpperCaseBytesAndLengths) {
    EXPECT_EQ(CompareTitles("apple", "APPLE"), 0);
    EXPECT_LT(CompareTitles("Zoo", "_zoo"), 0);
    EXPECT_LT(CompareTitles("Apple", "Apple pie"), 0);
    EXPECT_GT(CompareTitles("b", "A"), 0);
}

TEST(ResultListAdd, CountsHitsAndStopsAtTwoHundred) {
    TopicTable table;
    // With 300 topics, numbers up to 299 are valid, so a refusal below can come only from the full
    // list.
    table.TopicCount = 300;
    ResultList list;
    EXPECT_TRUE(list.AddHit(table, 5));
    EXPECT_TRUE(list.AddHit(table, 5));
    EXPECT_EQ(list.Count, 1);
    EXPECT_EQ(list.Entries[0].Occurrences, 2);
    // Topic 5 already holds one place, so topics from 10 upwards fill the other 199.
    for (TopicNumber t = 10; list.Count < ResultList::Capacity; ++t)
        ASSERT_TRUE(list.Add(table, t));
    EXPECT_FALSE(list.Add(table, 299));
    // A topic not yet listed is refused by AddHit too once the list is full.
    EXPECT_FALSE(list.AddHit(table, 299));
    EXPECT_TRUE(list.AddHit(table, 5)) << "a listed topic still counts";
    EXPECT_EQ(list.Count, 200);
}

} // namespace
} // namespace pathwise::tracker
