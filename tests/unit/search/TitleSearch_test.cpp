// The title search: ASCII-only folding, substrings, an empty phrase, no
// de-duplication and the 200-entry limit.

#include "search/TitleSearch.h"

#include <gtest/gtest.h>
#include <vector>

namespace pathwise::tracker {
namespace {

// Every title gets level 1 and the same context, and topic numbers follow the order of the names,
// starting at 0.
TopicTable titles(const std::vector<std::string>& names) {
    TopicTable table;
    for (const auto& name : names)
        table.Topics[static_cast<std::size_t>(table.TopicCount++)] = TopicRecord{1, name, "ctx"};
    return table;
}

std::vector<TopicNumber> topics(const ResultList& list) {
    std::vector<TopicNumber> listed;
    for (int i = 0; i < list.Count; ++i)
        listed.push_back(list.Entries[static_cast<std::size_t>(i)].Topic);
    return listed;
}

struct TitleCase {
    const char* name;
    const char* phrase;
    bool caseSensitive;
    std::vector<TopicNumber> found;
};

// Lets gtest print a case by its name and not as raw bytes.
void PrintTo(const TitleCase& c, std::ostream* os) {
    *os << c.name;
}

class TitleSearchTest : public ::testing::TestWithParam<TitleCase> {};

TEST_P(TitleSearchTest, FindsTheTitlesThatHoldThePhrase) {
    // "\xC9" is a capital E with an acute accent, "\xE9" its small letter.
    const TopicTable table =
        titles({"Printing a plan", "BLUEPRINT", "Print", "Paper sizes", "Caf\xC9 menus"});
    ResultList list;
    const auto outcome =
        RunTitleSearchOn(list, table, GetParam().phrase, GetParam().caseSensitive, true);
    EXPECT_EQ(topics(list), GetParam().found);
    EXPECT_EQ(outcome.found, !GetParam().found.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Phrases, TitleSearchTest,
    ::testing::Values(TitleCase{"FoldsAsciiLetters", "print", false, {0, 1, 2}},
                      TitleCase{"CaseSensitive", "Print", true, {0, 2}},
                      TitleCase{"NeverFoldsOtherLetters", "caf\xE9", false, {}},
                      TitleCase{"AnEmptyPhraseIsInEveryTitle", "", false, {0, 1, 2, 3, 4}},
                      TitleCase{"NotFound", "bread", false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TitleSearchLimits, AgainWithoutClearingListsTwiceAndStopsAtTwoHundred) {
    const TopicTable table = titles(std::vector<std::string>(150, "Dough"));
    ResultList list;
    // 150 matches fit under the limit.
    EXPECT_FALSE(RunTitleSearchOn(list, table, "dough", false, true).reachedLimit);
    // Without clearing, the same 150 topics are added again as new entries. Only 50 fit before the
    // count reaches 200, which sets reachedLimit.
    const auto again = RunTitleSearchOn(list, table, "dough", false, false);
    EXPECT_TRUE(again.reachedLimit);
    EXPECT_EQ(list.Count, 200);
    // With the list already at 200 nothing more can be added, so found is false even though every
    // title matches.
    EXPECT_FALSE(RunTitleSearchOn(list, table, "dough", false, false).found)
        << "a full list finds nothing";
}

} // namespace
} // namespace pathwise::tracker
