/*
 * Checks LoadKeywords, which fills the project's keyword index from a tab-separated keyword file
 * or from a stream it is given. Each row writes a keyword file into a scratch project, loads it
 * with no stream, and compares the entries, which must come back with no message shown. Further
 * tests cover a missing file, the 4000-entry limit and reading from a given stream.
 */
#include "ScratchProject.h"
#include "project/LoadKeywords.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace pathwise::tracker {
namespace {

using namespace std::string_literals;
using testing::Message;
using testing::ScratchProject;

// A plain copy of one index row, so whole lists of entries can be compared with ==.
struct Entry {
    std::string keyword;
    std::string topicList;
    friend bool operator==(const Entry&, const Entry&) = default;
};

void PrintTo(const Entry& e, std::ostream* os) {
    *os << '"' << e.keyword << "\" \"" << e.topicList << '"';
}

std::vector<Entry> entriesOf(const KeywordIndex& index) {
    std::vector<Entry> entries;
    for (int i = 0; i < index.EntryCount; ++i)
        entries.push_back({index.Entries[i].Keyword, index.Entries[i].TopicList});
    return entries;
}

struct KeywordRow {
    const char* name;
    std::string keywordFile;
    std::vector<Entry> entries;
};

void PrintTo(const KeywordRow& row, std::ostream* os) {
    *os << row.name;
}

class LoadKeywordsRows : public ::testing::TestWithParam<KeywordRow> {};

TEST_P(LoadKeywordsRows, ReadsKeywordFile) {
    const auto& row = GetParam();
    ScratchProject scratch;
    scratch.writeKeywords(row.keywordFile);
    // With no stream, the keyword file beside the help file is read and its name is stored in the
    // project.
    EXPECT_EQ(LoadKeywords(*scratch.project, scratch.ui, scratch.helpFile(), std::nullopt), 1);
    EXPECT_EQ(entriesOf(scratch.keywords()), row.entries);
    EXPECT_EQ(scratch.project->Files.KeywordFileName, scratch.keywordFile());
    EXPECT_EQ(scratch.ui.messages, std::vector<Message>{});
}

// 1027 is 28 more than the 999 characters kept of a topic list. keyword30 has 30 characters, six
// beyond the 24 kept of a keyword.
const std::string list1027(1027, '1');
const std::string keyword30 = "abcdefghijklmnopqrstuvwxyz1234";

// A line ends the entries when it is blank, starts with NUL or has no tab. "k\t" and the 1027
// digits are read as one line of 1029 characters, so what follows them comes back as a line of its
// own: "x\t5" gives an entry, while "xx" with no tab ends the entries.
const std::string list999(999, '1');

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, LoadKeywordsRows, ::testing::Values(
    KeywordRow{"KeywordAndTopicList", "print\t1,2,3\nsetup\t4\n", {{"print", "1,2,3"}, {"setup", "4"}}},
    KeywordRow{"EmptyFileHasNoEntries", "", {}},
    KeywordRow{"BlankLineEndsEntries", "a\t1\n\nb\t2\n", {{"a", "1"}}},
    KeywordRow{"LineWithoutTabEndsEntries", "a\t1\nlonely\nb\t2\n", {{"a", "1"}}},
    KeywordRow{"TabsBeforeKeywordSkipped", "\t\ta\t1\n", {{"a", "1"}}},
    KeywordRow{"RunOfTabsSeparatesLikeOne", "a\t\t\t1,2\n", {{"a", "1,2"}}},
    KeywordRow{"ThirdFieldIgnored", "a\t1\t2\n", {{"a", "1"}}},
    KeywordRow{"TabThenLineEndGivesEmptyList", "a\t\n", {{"a", ""}}},
    KeywordRow{"TrailingTabsAtEndOfFileGiveNoList", "a\t1\nb\t\t", {{"a", "1"}}},
    KeywordRow{"LastLineWithoutLineEnd", "a\t1", {{"a", "1"}}},
    KeywordRow{"CarriageReturnsLeaveNoTrace", "a\t1\r\nb\t2\r\n", {{"a", "1"}, {"b", "2"}}},
    KeywordRow{"NulEndsTheLineText", "a\t1\0junk\nb\t2\n"s, {{"a", "1"}, {"b", "2"}}},
    KeywordRow{"LeadingNulEndsEntries", "a\t1\n\0b\t2\n"s, {{"a", "1"}}},
    KeywordRow{"LongKeywordCutTo24", keyword30 + "\t7\n", {{keyword30.substr(0, 24), "7"}}},
    KeywordRow{"LongTopicListCutTo999", "k\t" + list1027 + "\n", {{"k", list999}}},
    KeywordRow{"RestOfLongLineIsReadAsNextLine", "k\t" + list1027 + "x\t5\n", {{"k", list999}, {"x", "5"}}},
    KeywordRow{"RestOfLongLineWithoutTabEndsEntries", "k\t" + list1027 + "xx\nb\t2\n", {{"k", list999}}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(LoadKeywords, MissingKeywordFileGivesZeroWithoutMessage) {
    // A missing keyword file gives 0 without any UI event, yet the name it looked for is still
    // stored.
    ScratchProject scratch;
    EXPECT_EQ(LoadKeywords(*scratch.project, scratch.ui, scratch.helpFile(), std::nullopt), 0);
    EXPECT_EQ(scratch.project->Files.KeywordFileName, scratch.keywordFile());
    EXPECT_EQ(scratch.ui.events, std::vector<std::string>{});
}

TEST(LoadKeywords, StopsAtFourThousandEntries) {
    ScratchProject scratch;
    std::string text;
    // 4005 lines, five past the limit; the topic numbers stay in 0 to 899.
    for (int i = 0; i < 4005; ++i)
        text += "word" + std::to_string(i) + "\t" + std::to_string(i % 900) + "\n";
    scratch.writeKeywords(text);
    EXPECT_EQ(LoadKeywords(*scratch.project, scratch.ui, scratch.helpFile(), std::nullopt), 1);
    EXPECT_EQ(scratch.keywords().EntryCount, 4000);
    EXPECT_EQ(scratch.keywords().Entries[3999].Keyword, "word3999");
}

TEST(LoadKeywords, ReadsFromGivenStreamAndLeavesKeywordFileName) {
    ScratchProject scratch;
    scratch.writeProject("bread\t1\n");
    scratch.writeKeywords("print\t2\n");
    scratch.project->Files.KeywordFileName = "/earlier/E.KEY";
    // The project file is passed as the stream, so its "bread" line is read instead of the keyword
    // file, and the stored keyword file name is left untouched.
    EXPECT_EQ(LoadKeywords(*scratch.project, scratch.ui, scratch.helpFile(),
                           TextStream::Open(scratch.projectFile())),
              1);
    EXPECT_EQ(entriesOf(scratch.keywords()), (std::vector<Entry>{{"bread", "1"}}));
    EXPECT_EQ(scratch.project->Files.KeywordFileName, "/earlier/E.KEY");
}

} // namespace
} // namespace pathwise::tracker
