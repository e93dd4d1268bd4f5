// A project's sources: the files [FILES] names, the topics found by context
// string, the browse order and the full-text search.

#include "HelpSourceReader.h"
#include "HelpSources.h"
#include "TempDir.h"
#include "TextFiles.h"

#include <gtest/gtest.h>

namespace pathwise::helpsource {
namespace {

using Names = std::vector<std::string>;

std::string topic(const std::string& context, const std::string& browse, const std::string& text) {
    return "#{\\footnote " + context + "}" +
           (browse.empty() ? "" : "+{\\footnote " + browse + "}") + text + "\\par\\page\n";
}

TEST(HelpSourcesTest, FilesAreTheLinesOfTheirSection) {
    EXPECT_EQ(SourceFileNames("[OPTIONS]\r\nTITLE=x\r\n[files]\r\n; a comment\r\nA.RTF\r\n\r\n"
                              "  sub\\B.rtf  \r\n[MAP]\r\nC.RTF\r\n"),
              (Names{"A.RTF", "sub/B.rtf"}));
    EXPECT_TRUE(SourceFileNames("[OPTIONS]\nTITLE=x\n").empty());
}

TEST(HelpSourcesTest, TheNamedFilesAreReadInOrderWhateverTheCaseOfTheirNames) {
    testing::TempDir dir;
    testing::writeTextFile(dir / "P.HPJ", "[FILES]\r\nONE.RTF\r\nmissing.rtf\r\ntwo.rtf\r\n");
    testing::writeTextFile(dir / "one.rtf", "{\\rtf1 " + topic("top_a", "", "Alpha") + "}");
    testing::writeTextFile(dir / "TWO.RTF", "{\\rtf1 " + topic("top_b", "", "Beta") + "}");
    const auto sources = ReadHelpSources(dir / "P.HPJ");
    ASSERT_TRUE(sources);
    ASSERT_EQ(sources->topics().size(), 2u);
    EXPECT_EQ(sources->find("TOP_B"), 1u);
    EXPECT_EQ(sources->find(" top_a "), 0u);
    EXPECT_FALSE(sources->find("top_c"));
    EXPECT_EQ(sources->folder(), dir.path());
}

TEST(HelpSourcesTest, AProjectWithoutFilesHasNoSources) {
    testing::TempDir dir;
    testing::writeTextFile(dir / "P.HPJ", "[OPTIONS]\r\nTITLE=x\r\n[MAP]\r\ntop\t0\t;x\r\n");
    EXPECT_FALSE(ReadHelpSources(dir / "P.HPJ"));
    EXPECT_FALSE(ReadHelpSources(dir / "NONE.HPJ"));
}

TEST(HelpSourcesTest, BrowseSequencesByNameAndCode) {
    const auto topics =
        ReadHelpSource("{\\rtf1 " + topic("a", "main:020", "A") + topic("b", "main:010", "B") +
                       topic("c", "", "C") + topic("d", "other:auto", "D") +
                       topic("e", "MAIN:auto", "E") + topic("f", "other:auto", "F") + "}");
    const BrowseOrder order(topics);
    // main: b (10), a (20), then e (auto); other: d, f (both auto).
    EXPECT_EQ(order.next(1), 0u);
    EXPECT_EQ(order.next(0), 4u);
    EXPECT_FALSE(order.next(4));
    EXPECT_FALSE(order.previous(1));
    EXPECT_EQ(order.previous(5), 3u);
    EXPECT_FALSE(order.next(5));
    EXPECT_FALSE(order.inSequence(2));
    EXPECT_FALSE(order.next(2));
}

TEST(HelpSourcesTest, TheSearchFindsAPhraseInTitlesAndTextIgnoringCaseAndSpacing) {
    const auto topics = ReadHelpSource(
        "{\\rtf1 ${\\footnote Rack ovens}Load the {\\b rack}\\par  oven slowly.\\par\\page "
        "${\\footnote Deck ovens}A deck\\tab oven bakes on stone.\\par\\page "
        "Hidden {\\uldb link}{\\v secret_oven} only\\par}");
    const TopicTextIndex index(topics);
    EXPECT_EQ(index.find("RACK OVEN"), (std::vector<std::size_t>{0}));
    EXPECT_EQ(index.find("deck  oven"), (std::vector<std::size_t>{1}));
    EXPECT_EQ(index.find("oven"), (std::vector<std::size_t>{0, 1}));
    EXPECT_TRUE(index.find("secret").empty());
    EXPECT_TRUE(index.find("   ").empty());
}

// Each row: a topic written in a code page, and a phrase typed in the other
// case that finds it.
struct CaseRow {
    const char* name;
    const char* source;
    const char* phrase;
};

class SearchCaseTest : public ::testing::TestWithParam<CaseRow> {};

TEST_P(SearchCaseTest, APhraseInTheOtherCaseFindsTheTopic) {
    const auto topics = ReadHelpSource(GetParam().source);
    const TopicTextIndex index(topics);
    EXPECT_EQ(index.find(GetParam().phrase), (std::vector<std::size_t>{1}));
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, SearchCaseTest,
    ::testing::Values(
        CaseRow{"LatinAccents",
                "{\\rtf1\\ansi\\ansicpg1252 Caf\\'e9\\page \\'c9CLAIR au caf\\'c9\\par}",
                "\xC3\xA9"
                "clair"}, // éclair
        CaseRow{"Greek", "{\\rtf1\\ansi\\ansicpg1253 \\'e1\\page \\'d9\\'cc\\'c5\\'c3\\'c1\\par}",
                "\xCF\x89\xCE\xBC\xCE\xB5\xCE\xB3\xCE\xB1"}, // ωμεγα
        CaseRow{"Cyrillic", "{\\rtf1\\ansi\\ansicpg1251 \\'e0\\page \\'c4\\'ce\\'cc\\par}",
                "\xD0\xB4\xD0\xBE\xD0\xBC"}, // дом
        CaseRow{"SmallTypedCapitalFound",
                "{\\rtf1\\ansi\\ansicpg1252 x\\page caf\\'e9 cr\\'e8me\\par}",
                "CAF\xC3\x89 CR\xC3\x88ME"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace pathwise::helpsource
