// The word splitting of the keyword exports: which words a text gives.

#include "WordSplitter.h"

#include <gtest/gtest.h>

namespace pathwise::lodestar {
namespace {

using Words = std::vector<std::string>;
// Runs splitWords over table rows and checks the words it returns, in order. Letters A to Z are
// lowered and other letters are kept as they are. A word is dropped when it occurs inside the
// excluded text, ignoring case, and it is taken only when it has more characters than the minimum,
// with a negative minimum taking none. WordCharacters decides whether digits belong to a word, and
// a separate test pins the length limit, where a text that is too long gives std::nullopt instead
// of words.
constexpr auto Letters = WordCharacters::Letters;
constexpr auto LettersAndDigits = WordCharacters::LettersAndDigits;

// One case: the text, the exclusion text, the minimum length and the character class passed to
// splitWords, the words expected back, and a name that becomes the test's name.
struct Row {
    const char* name;
    const char* text;
    const char* excluded;
    std::int16_t minimum;
    WordCharacters characters;
    Words words;
};

class WordSplitterRows : public ::testing::TestWithParam<Row> {};

TEST_P(WordSplitterRows, GivesTheTakenWordsInOrder) {
    const Row& row = GetParam();
    const auto words = splitWords(row.text, row.excluded, row.minimum, row.characters);
    // Every row's text is short, so a missing result is a failure here rather than an expected
    // outcome.
    ASSERT_TRUE(words.has_value());
    EXPECT_EQ(*words, row.words);
}

// In ExcludedIsASubstringTest, "he", "an" and "and" all occur inside "The AND" once case is
// ignored, while "then" does not. In LengthInCharacters the first word is 5 bytes but only 3
// characters, so with a minimum of 3 it is dropped like "ete", and only the 4-character last word
// is kept.
INSTANTIATE_TEST_SUITE_P(
    Texts, WordSplitterRows,
    ::testing::Values(
        Row{"EveryOccurrenceLowered",
            "Print, print and PRINT",
            "",
            2,
            Letters,
            {"print", "print", "and", "print"}},
        Row{"AnExcludedWordIsDropped",
            "Print, print and PRINT",
            "and",
            2,
            Letters,
            {"print", "print", "print"}},
        Row{"ExcludedIsASubstringTest", "he an and then", "The AND", 0, Letters, {"then"}},
        Row{"LongerThanTheMinimum",
            "Printing a report quickly",
            "",
            1,
            LettersAndDigits,
            {"printing", "report", "quickly"}},
        Row{"DigitsEndAWordOfLetters", "Win31 setup", "", 2, Letters, {"win", "setup"}},
        Row{"DigitsBelongToAWordWhenAllowed",
            "Win31 setup",
            "",
            2,
            LettersAndDigits,
            {"win31", "setup"}},
        Row{"MinimumZeroTakesEveryWord", "a b, c", "", 0, Letters, {"a", "b", "c"}},
        Row{"ANegativeMinimumTakesNone", "long words", "", -1, Letters, {}},
        Row{"NoWordAtAll", " ,;- ", "", 0, Letters, {}},
        Row{"AccentedLettersStayInTheirWords",
            "Caf\xc3\xa9 cr\xc3\xa8me",
            "",
            2,
            Letters,
            {"caf\xc3\xa9", "cr\xc3\xa8me"}},
        Row{"OnlyAToZAreLowered", "\xc3\x89T\xc3\x89", "", 0, Letters, {"\xc3\x89t\xc3\x89"}},
        Row{"ALatin1TextToo", "caf\xe9 au lait", "", 2, Letters, {"caf\xe9", "lait"}},
        Row{"ADashEndsAWord",
            "bread\xe2\x80\x94"
            "dough",
            "",
            2,
            Letters,
            {"bread", "dough"}},
        Row{"LengthInCharacters",
            "\xc3\xa9t\xc3\xa9 ete \xc3\xa9t\xc3\xa9s",
            "",
            3,
            Letters,
            {"\xc3\xa9t\xc3\xa9s"}}),
    [](const auto& info) { return std::string(info.param.name); });

// 85 copies of "dough " take 510 bytes and the final "r" brings the text to 511. Appending "x"
// makes 512, which must be refused with std::nullopt rather than split.
TEST(WordSplitter, ATextOf511BytesIsSplitAndOneOf512IsTooLong) {
    std::string text;
    for (int i = 0; i < 85; ++i)
        text += "dough ";
    text += "r"; // the last word, ended by the end of the text
    ASSERT_EQ(text.size(), 511u);
    Words expected(85, "dough");
    expected.push_back("r");
    EXPECT_EQ(splitWords(text, "", 0, Letters), expected);
    EXPECT_EQ(splitWords(text + "x", "", 0, Letters), std::nullopt);
}

} // namespace
} // namespace pathwise::lodestar
