// The keyword table: one number per occurrence, a list that grows past 100
// characters and stops short of 1000, 3999 keywords, and the file's lines.

#include "KeywordTable.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>

namespace pathwise::lodestar {
namespace {

class KeywordTableTest : public ::testing::Test {
protected:
    std::unique_ptr<KeywordTable> table_ = std::make_unique<KeywordTable>();

    void add(std::string_view word, int topic, int times = 1) {
        for (int i = 0; i < times; ++i)
            addOccurrence(*table_, word, topic);
    }
    std::string listOf(int slot) const { return table_->slots[slot].topicList; }
};

// "n" followed by ",n" for every further occurrence.
std::string repeated(const std::string& number, int occurrences) {
    std::string list = number;
    for (int i = 1; i < occurrences; ++i)
        list += "," + number;
    return list;
}

TEST_F(KeywordTableTest, EveryOccurrenceIsRecordedInOrderOfFirstOccurrence) {
    for (const char* word : {"print", "print", "and", "print"})
        add(word, 3);
    add("and", 11);
    EXPECT_EQ(keywordFileText(*table_), "print\t3,3,3\nand\t3,11\n");
}

TEST_F(KeywordTableTest, AListGrowsPast100CharactersAndStopsBelow999) {
    struct Row {
        const char* number; // the item ",n" has one character more
        int occurrences;
        std::size_t length; // what the list holds afterwards
    };
    // 100 characters is no limit; an item is appended while the list with it
    // stays below 999 characters.
    for (const Row row :
         {Row{"123", 25, 99}, Row{"123", 26, 103}, Row{"123", 249, 995}, Row{"123", 300, 995},
          Row{"10", 333, 998}, Row{"10", 334, 998}, Row{"5", 499, 997}, Row{"5", 600, 997}}) {
        clearKeywords(*table_);
        add("dough", std::stoi(row.number), row.occurrences);
        const int kept = static_cast<int>((row.length + 1) / (std::strlen(row.number) + 1));
        EXPECT_EQ(listOf(0), repeated(row.number, kept)) << row.number << " " << row.occurrences;
        EXPECT_EQ(listOf(0).size(), row.length) << row.number << " " << row.occurrences;
    }
}

TEST_F(KeywordTableTest, The4000thKeywordIsDroppedAndKnownOnesStillCount) {
    for (int i = 0; i < kKeywordCapacity; ++i)
        add("word" + std::to_string(i), 1);
    add("latecomer", 2);
    add("word0", 2);
    EXPECT_EQ(table_->count, kKeywordCapacity);
    const std::string text = keywordFileText(*table_);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3999);
    EXPECT_EQ(text.find("latecomer"), std::string::npos);
    EXPECT_EQ(text.substr(0, 10), "word0\t1,2\n");
}

TEST_F(KeywordTableTest, ALongWordIsKeptUnderItsFirst24Bytes) {
    add("electroencephalographically", 4);
    add("electroencephalographers", 5); // the same 24 bytes
    add(std::string(23, 'a') + "\xc3\xa9", 6);
    EXPECT_EQ(keywordFileText(*table_), "electroencephalographica\t4\n" +
                                            std::string("electroencephalographers\t5\n") +
                                            std::string(23, 'a') + "\t6\n");
}

TEST_F(KeywordTableTest, TopicNumbersOfAnySizeFit) {
    add("proof", 32765);
    add("proof", 10000);
    EXPECT_EQ(listOf(0), "32765,10000");
}

TEST_F(KeywordTableTest, ClearingEmptiesEverySlot) {
    add("rye", 1);
    add("spelt", 2);
    clearKeywords(*table_);
    EXPECT_EQ(table_->count, 0);
    EXPECT_EQ(keywordFileText(*table_), "");
    add("oat", 3);
    EXPECT_EQ(keywordFileText(*table_), "oat\t3\n");
}

} // namespace
} // namespace pathwise::lodestar
