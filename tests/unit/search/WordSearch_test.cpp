// The word search over a small keyword index: OR and AND, counts, the
// filter over earlier entries, the limits, and numbers that name no topic.

#include "search/WordSearch.h"

#include <gtest/gtest.h>
#include <vector>

namespace pathwise::tracker {
namespace {

// One result entry as topic and occurrence count; the default equality and PrintTo let whole lists
// be compared and shown in failures.
struct Hit {
    TopicNumber topic;
    std::int16_t occurrences;
    friend bool operator==(const Hit&, const Hit&) = default;
};

void PrintTo(const Hit& hit, std::ostream* os) {
    *os << hit.topic << "x" << hit.occurrences;
}

class WordSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // 300 topics make numbers 0 to 299 valid, and each topic's level is its number mod 4, so
        // topic 3 has level 3.
        table_.TopicCount = 300;
        for (TopicNumber t = 0; t < table_.TopicCount; ++t)
            table_.Topics[static_cast<std::size_t>(t)].Level = static_cast<std::int16_t>(t % 4);
        keyword("flour", "1,2");
        keyword("water", "2,3");
        // Holds every kind of number that names no topic: a negative, an empty field, text, and
        // 300, one past the last topic. Mixed among them are the valid 299 and 2.
        keyword("odd", "-1,,abc,299,300,2");
    }

    void keyword(const std::string& word, const std::string& topics) {
        keywords_.Entries[static_cast<std::size_t>(keywords_.EntryCount++)] =
            KeywordRecord{word, topics};
    }

    // Loads the criteria into search_ and runs one search over the shared list_. With clear set to
    // false the results of earlier calls stay and grow.
    WordSearchOutcome search(std::vector<std::string> criteria, bool useAnd, bool clear = true) {
        search_.CriteriaCount = static_cast<std::int16_t>(criteria.size());
        for (std::size_t c = 0; c < criteria.size(); ++c)
            search_.SearchCriteria[c] = criteria[c];
        search_.AndCriteria = useAnd;
        search_.ClearPreviousResults = clear;
        return RunWordSearchOn(list_, table_, keywords_, search_);
    }

    std::vector<Hit> hits() const {
        std::vector<Hit> listed;
        for (int i = 0; i < list_.Count; ++i)
            listed.push_back({list_.Entries[static_cast<std::size_t>(i)].Topic,
                              list_.Entries[static_cast<std::size_t>(i)].Occurrences});
        return listed;
    }

    TopicTable table_;
    KeywordIndex keywords_;
    SearchState search_;
    ResultList list_;
};

TEST_F(WordSearchTest, OrListsEveryTopicWithItsCount) {
    EXPECT_FALSE(search({"flour", "water"}, false).unknownCriterion);
    EXPECT_EQ(hits(), (std::vector<Hit>{{1, 1}, {2, 2}, {3, 1}}));
    // Entry 2 is topic 3, and it takes its level from the table: 3 mod 4 = 3.
    EXPECT_EQ(list_.Entries[2].Level, 3);
}

TEST_F(WordSearchTest, AndListsOnlyTopicsOfEveryCriterion) {
    search({"flour", "water"}, true);
    EXPECT_EQ(hits(), (std::vector<Hit>{{2, 2}}));
}

TEST_F(WordSearchTest, WithoutClearingCountsGrow) {
    search({"flour"}, false);
    search({"flour", "water"}, false, false);
    // The first search leaves 1x1 and 2x1. Flour adds one to topics 1 and 2, and water adds one to
    // 2 and lists 3, which gives 1x2, 2x3 and 3x1.
    EXPECT_EQ(hits(), (std::vector<Hit>{{1, 2}, {2, 3}, {3, 1}}));
}

TEST_F(WordSearchTest, AndFiltersEarlierEntriesAndKeepsTheirComments) {
    list_.Add(table_, 7);
    list_.Add(table_, 2);
    list_.Entries[1].Comment = "kept";
    // AND without clearing removes topic 7, which neither criterion names, and adds 2 to topic 2's
    // earlier count of 1. The entry's comment survives, now at index 0.
    search({"flour", "water"}, true, false);
    ASSERT_EQ(hits(), (std::vector<Hit>{{2, 3}}));
    EXPECT_EQ(list_.Entries[0].Comment, "kept");
}

TEST_F(WordSearchTest, ACriterionThatIsNoKeywordEndsTheSearch) {
    const auto outcome = search({"flour", "Flour", "water"}, false);
    EXPECT_TRUE(outcome.unknownCriterion) << "keywords match byte for byte";
    // "Flour" does not match "flour" byte for byte, so the search stops there. Flour's topics are
    // counted, and water is never reached.
    EXPECT_EQ(hits(), (std::vector<Hit>{{1, 1}, {2, 1}}));
}

TEST_F(WordSearchTest, NumbersThatNameNoTopicAreSkipped) {
    search({"odd"}, false);
    // Entries keep the order in which their numbers appear in the keyword's list, so 299 comes
    // before 2 and is not sorted.
    EXPECT_EQ(hits(), (std::vector<Hit>{{299, 1}, {2, 1}}));
}

TEST_F(WordSearchTest, OnlyTheFirstThousandNumbersOfACriterionCount) {
    std::string many;
    for (int n = 0; n < 1200; ++n)
        many += (n == 0 ? "" : ",") + std::string("5");
    keyword("many", many);
    search({"many"}, false);
    // 1200 copies of topic 5 give a count of 1000, and the stored match list for criterion 0 is
    // cut to the same 1000.
    EXPECT_EQ(hits(), (std::vector<Hit>{{5, 1000}}));
    EXPECT_EQ(search_.MatchLists[0].size(), 1000u);
}

TEST_F(WordSearchTest, TheListStopsAtTwoHundredButCountsGoOn) {
    std::string wide;
    for (int t = 0; t < 250; ++t)
        wide += (t == 0 ? "" : ",") + std::to_string(t);
    keyword("wide", wide);
    const auto outcome = search({"wide", "flour"}, false);
    EXPECT_TRUE(outcome.reachedLimit);
    EXPECT_EQ(list_.Count, 200);
    // Topics 0 to 199 fill the list and the rest of "wide" is dropped. Flour then adds to topic 1,
    // which is already listed, so its count reaches 2 even at the limit.
    EXPECT_EQ(list_.Entries[1].Occurrences, 2) << "topic 1, listed for flour too";
}

} // namespace
} // namespace pathwise::tracker
