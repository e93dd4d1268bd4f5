// Script lines: words split at blanks, quoted words with blanks, comments.

#include "ScriptFile.h"

#include <gtest/gtest.h>

namespace pathwise::wordproc {
namespace {

using Words = std::vector<std::string>;

// Comment lines and empty lines give no ScriptLine but still count, so the map line is 2 and the
// xref line is 4. Leading blanks and CR are dropped. Inside quotes a backslash escapes a quote or
// a backslash, "" is an empty word, and a quote may start in the middle of a word.
TEST(ScriptFile, LinesAreWordsWithQuotedOnesWhole) {
    const auto read =
        readScript("# the bakery's project\n"
                   "map BAKERY.HPJ topics.txt --first=1\r\n"
                   "\n"
                   "  xref BAKERY.HPJ \"recipe library\" \"say \\\"hi\\\"\" \"a\\\\b\"\n"
                   "keywords \"\" texts.txt --exclude=\"the and\"");
    const auto& lines = std::get<std::vector<ScriptLine>>(read);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].number, 2);
    EXPECT_EQ(lines[0].words, (Words{"map", "BAKERY.HPJ", "topics.txt", "--first=1"}));
    EXPECT_EQ(lines[1].number, 4);
    EXPECT_EQ(lines[1].words,
              (Words{"xref", "BAKERY.HPJ", "recipe library", "say \"hi\"", "a\\b"}));
    EXPECT_EQ(lines[2].words, (Words{"keywords", "", "texts.txt", "--exclude=the and"}));
}

// The error names the line where the unclosed quote opens, and the result holds no lines.
TEST(ScriptFile, AnUnclosedQuoteIsRefusedWithItsLine) {
    const auto read = readScript("goto A.HPJ\nxref A.HPJ \"open\n");
    EXPECT_EQ(std::get<std::string>(read), "line 2: a quote is not closed");
}

} // namespace
} // namespace pathwise::wordproc
