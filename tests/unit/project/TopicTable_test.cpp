/*
 * Checks the outline queries of TopicTable: whether a topic is shown at the display depth, whether
 * it has children, its parent, and the nearest shown topic found by climbing. Each row builds a
 * fresh table from a list of levels, a display depth and opened topics, then asks a single
 * question through ask and compares the integer answer. Separate tests cover a new table's
 * defaults, the bounded list of opened topics, and the level colours in DisplaySettings.
 */
#include "project/DisplaySettings.h"
#include "project/TopicTable.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

namespace pathwise::tracker {
namespace {

// Chooses which TopicTable method a row calls.
enum class Query { IsShown, HasChildren, ParentOf, BackToShown };

struct QueryRow {
    const char* name;
    std::vector<int> levels; // one per topic
    int displayDepth;
    std::vector<TopicNumber> opened;
    Query query;
    int topic;
    int expected; // a flag (0 or 1) or a topic number
};

void PrintTo(const QueryRow& row, std::ostream* os) {
    *os << row.name;
}

// Topic n gets levels[n], because TopicCount grows by one with each level. Opened topics go
// through AddOpened so that OpenedCount counts them.
std::unique_ptr<TopicTable> tableOf(const QueryRow& row) {
    auto table = std::make_unique<TopicTable>();
    for (const int level : row.levels)
        table->Topics[table->TopicCount++].Level = static_cast<std::int16_t>(level);
    table->DisplayDepth = static_cast<std::int16_t>(row.displayDepth);
    for (const auto t : row.opened)
        table->AddOpened(t);
    return table;
}

// Boolean answers come back as 0 or 1. The final -1 is reached only for a Query value outside the
// enum.
int ask(const TopicTable& table, Query query, int topic) {
    const auto t = static_cast<TopicNumber>(topic);
    switch (query) {
    case Query::IsShown:
        return table.IsShown(t);
    case Query::HasChildren:
        return table.HasChildren(t);
    case Query::ParentOf:
        return table.ParentOf(t);
    case Query::BackToShown:
        return table.BackToShown(t);
    }
    return -1;
}

class TopicQuery : public ::testing::TestWithParam<QueryRow> {};

// With levels {0, 1, 2} and depth 1, topic 1 at level 1 is shown, while topic 2 at level 2 is
// hidden unless it is opened.
TEST_P(TopicQuery, Answers) {
    const auto& row = GetParam();
    EXPECT_EQ(ask(*tableOf(row), row.query, row.topic), row.expected);
}

using Q = Query;
// For ParentOf, the parent is the nearest earlier topic of lower level: in {1, 2, 3, 3, 3}, topic
// 4 climbs past the two level-3 topics to topic 1. A level-0 topic and the first topic are their
// own parents, and topic 0 is the answer when nothing lower exists. BackToShown climbs the same
// way until it reaches a shown or opened topic, stopping at topic 0 even if that one is hidden.
// Numbers outside the table give 0.
INSTANTIATE_TEST_SUITE_P(
    Rows, TopicQuery,
    ::testing::Values(
        QueryRow{"ShallowTopicIsShown", {0, 1, 2}, 1, {}, Q::IsShown, 1, 1},
        QueryRow{"DeeperTopicIsHidden", {0, 1, 2}, 1, {}, Q::IsShown, 2, 0},
        QueryRow{"LastTopicAtDepthIsShown", {0, 1, 2}, 2, {}, Q::IsShown, 2, 1},
        QueryRow{"OpenedDeeperTopicIsShown", {0, 1, 2}, 1, {2}, Q::IsShown, 2, 1},
        QueryRow{"ClearedSlotOpensTopicZero", {3, 3, 3}, 1, {0}, Q::IsShown, 0, 1},
        QueryRow{"ClearedSlotOpensNothingElse", {3, 3, 3}, 1, {0}, Q::IsShown, 1, 0},
        QueryRow{"EmptyTableShowsNothing", {}, 7, {}, Q::IsShown, 0, 0},
        QueryRow{"NumberBeyondTableIsNotShown", {0, 1}, 7, {2}, Q::IsShown, 2, 0},
        QueryRow{"NegativeNumberIsNotShown", {0, 1}, 7, {}, Q::IsShown, -1, 0},
        QueryRow{"FirstTopicWithDeeperNextHasChildren", {0, 1}, 7, {}, Q::HasChildren, 0, 1},
        QueryRow{"LastTopicHasNoChildren", {0, 1}, 7, {}, Q::HasChildren, 1, 0},
        QueryRow{"NextAtSameLevelIsNoChild", {1, 1}, 7, {}, Q::HasChildren, 0, 0},
        QueryRow{"NextShallowerIsNoChild", {2, 1}, 7, {}, Q::HasChildren, 0, 0},
        QueryRow{"HiddenChildStillCounts", {0, 5}, 1, {}, Q::HasChildren, 0, 1},
        QueryRow{"NumberBeyondTableHasNoChildren", {0, 1}, 7, {}, Q::HasChildren, 2, 0},
        QueryRow{"LevelZeroTopicIsItsOwnParent", {0, 1, 0}, 7, {}, Q::ParentOf, 2, 2},
        QueryRow{"ParentSkipsTopicsOfSameLevel", {1, 2, 3, 3, 3}, 7, {}, Q::ParentOf, 4, 1},
        QueryRow{"ParentIsNearestShallowerTopic", {0, 1, 2}, 7, {}, Q::ParentOf, 2, 1},
        QueryRow{"FirstTopicIsItsOwnParent", {2, 3}, 7, {}, Q::ParentOf, 0, 0},
        QueryRow{"TopicZeroIsLastResortParent", {1, 1, 1}, 7, {}, Q::ParentOf, 2, 0},
        QueryRow{"ParentOfNumberBeyondTableIsZero", {0, 1}, 7, {}, Q::ParentOf, 9, 0},
        QueryRow{"ShownTopicStaysPut", {0, 1, 2}, 2, {}, Q::BackToShown, 2, 2},
        QueryRow{"HiddenTopicClimbsToShownOne", {0, 1, 2, 3, 3}, 1, {}, Q::BackToShown, 4, 1},
        QueryRow{"HiddenTopicClimbsToOpenedOne", {0, 1, 2, 3}, 1, {2}, Q::BackToShown, 3, 2},
        QueryRow{"LastTopicShownStaysPut", {0, 1, 2, 3}, 3, {}, Q::BackToShown, 3, 3},
        QueryRow{"ClimbEndsAtTopicZeroEvenIfHidden", {5, 5, 5}, 1, {}, Q::BackToShown, 2, 0},
        QueryRow{"TopicZeroStaysEvenIfHidden", {5, 5, 5}, 1, {}, Q::BackToShown, 0, 0},
        QueryRow{"NumberBeyondTableGoesToZero", {0, 1}, 7, {}, Q::BackToShown, 5, 0},
        QueryRow{"NegativeNumberGoesToZero", {0, 1}, 7, {}, Q::BackToShown, -3, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A fresh table holds no topics, has selection 0, and starts with seven levels and a display depth
// of seven.
TEST(TopicTable, StartsEmptyWithSevenLevels) {
    const auto table = std::make_unique<TopicTable>();
    EXPECT_EQ(table->TopicCount, 0);
    EXPECT_EQ(table->Selection, 0);
    EXPECT_EQ(table->NumLevels, 7);
    EXPECT_EQ(table->DisplayDepth, 7);
    EXPECT_EQ(table->OpenedCount, 0);
}

// IsOpened looks only at the first OpenedCount slots, so writing slot 1 directly does not make
// topic 7 opened.
TEST(TopicTable, OnlyUsedSlotsCountAsOpened) {
    auto table = std::make_unique<TopicTable>();
    table->AddOpened(5);
    table->OpenedTopics[1] = 7; // a slot beyond OpenedCount
    EXPECT_TRUE(table->IsOpened(5));
    EXPECT_FALSE(table->IsOpened(7));
}

// ClearOpened resets the count and also zeroes every slot that had been used.
TEST(TopicTable, ClearOpenedZeroesUsedSlots) {
    auto table = std::make_unique<TopicTable>();
    table->AddOpened(4);
    table->AddOpened(9);
    table->ClearOpened();
    EXPECT_EQ(table->OpenedCount, 0);
    EXPECT_EQ(table->OpenedTopics[0], 0);
    EXPECT_EQ(table->OpenedTopics[1], 0);
    EXPECT_FALSE(table->IsOpened(4));
}

// Once Capacity topics are held, AddOpened returns false and OpenedCount stays at Capacity.
TEST(TopicTable, AddOpenedStopsAtCapacity) {
    auto table = std::make_unique<TopicTable>();
    for (int t = 0; t < TopicTable::Capacity; ++t)
        ASSERT_TRUE(table->AddOpened(static_cast<TopicNumber>(t)));
    EXPECT_FALSE(table->AddOpened(1));
    EXPECT_EQ(table->OpenedCount, TopicTable::Capacity);
}

// ColourOfLevel gives any level above 6 the colour of level 6. The defaults are an indent of 10
// points and a line space of 15.
TEST(DisplaySettings, DeepLevelsTakeColourOfLevelSix) {
    DisplaySettings display;
    display.LevelColors[6] = PackRgb(1, 2, 3);
    EXPECT_EQ(display.IndentPoints, 10);
    EXPECT_EQ(display.LineSpace, 15);
    EXPECT_EQ(display.ColourOfLevel(6), PackRgb(1, 2, 3));
    EXPECT_EQ(display.ColourOfLevel(9), PackRgb(1, 2, 3));
}

} // namespace
} // namespace pathwise::tracker
