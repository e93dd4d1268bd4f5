/*
 * Checks how TextStream cuts a file into parts of at most a given number of characters. Each row
 * writes its bytes to a temporary file, calls ReadLine until it reports no more, and compares the
 * parts. The rows pin down the handling of line ends, missing final line ends, long lines and NUL
 * bytes.
 */
#include "ScratchProject.h"
#include "TempDir.h"
#include "project/TextStream.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace pathwise::tracker {
namespace {

using namespace std::string_literals;

// One case: raw file bytes, the part limit passed to ReadLine, and the parts expected in order.
struct PartsRow {
    const char* name;
    std::string contents;
    std::size_t maxChars;
    std::vector<std::string> parts;
};

void PrintTo(const PartsRow& row, std::ostream* os) {
    *os << row.name;
}

class TextStreamParts : public ::testing::TestWithParam<PartsRow> {};

TEST_P(TextStreamParts, ReadsLikeTheOldRuntime) {
    const auto& row = GetParam();
    pathwise::testing::TempDir dir;
    testing::writeFile(dir / "text", row.contents);
    auto stream = TextStream::Open(dir / "text");
    ASSERT_TRUE(stream.has_value());
    std::vector<std::string> parts;
    // The same string is refilled by each call, and the loop stops at the first call that returns
    // false.
    for (std::string part; stream->ReadLine(part, row.maxChars);)
        parts.push_back(part);
    EXPECT_EQ(parts, row.parts);
}

// The rows show that "\r\n" becomes "\n" and counts as one character, so "ab\r\n" still fits a
// limit of 3. A line end just after a full part comes as a part of its own. A NUL cuts the part's
// text but still uses up input: "a\0bcdef\n" with limit 3 gives "a", then "cde" and "f\n".
INSTANTIATE_TEST_SUITE_P(
    Rows, TextStreamParts,
    ::testing::Values(
        PartsRow{"LineFeedEndsLine", "a\nb\n", 139, {"a\n", "b\n"}},
        PartsRow{"CarriageReturnLineFeedBecomesLineFeed", "a\r\nb\r\n", 139, {"a\n", "b\n"}},
        PartsRow{"MixedLineEnds", "a\r\nb\nc\r\n", 139, {"a\n", "b\n", "c\n"}},
        PartsRow{"LoneCarriageReturnIsACharacter", "a\rb\n", 139, {"a\rb\n"}},
        PartsRow{"LastLineWithoutLineEnd", "a\nb", 139, {"a\n", "b"}},
        PartsRow{"BlankLines", "\n\n", 139, {"\n", "\n"}},
        PartsRow{"EmptyFileHasNoLines", "", 139, {}},
        PartsRow{"LongLineComesInParts", "abcdefg\n", 3, {"abc", "def", "g\n"}},
        PartsRow{"LineEndAfterFullPartIsALineOfItsOwn", "abc\n", 3, {"abc", "\n"}},
        PartsRow{"TranslatedLineEndCountsOnce", "ab\r\n", 3, {"ab\n"}},
        PartsRow{"NulEndsTheText", "ab\0cd\nef\n"s, 139, {"ab", "ef\n"}},
        PartsRow{"NulCountsTowardThePart", "a\0bcdef\n"s, 3, {"a", "cde", "f\n"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Open gives an empty optional, not a stream, when the file is missing.
TEST(TextStream, MissingFileDoesNotOpen) {
    pathwise::testing::TempDir dir;
    EXPECT_FALSE(TextStream::Open(dir / "missing").has_value());
}

} // namespace
} // namespace pathwise::tracker
