// The example projects' topic sources as the viewer reads them: every [MAP]
// topic has its text and its title, no source topic is left without a
// number, every hot spot leads to a topic, every picture is there, and the
// demo's keywords agree with its keyword file.

#include "HelpFile.h"
#include "TextFiles.h"
#include "window/HeadlessHost.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>

namespace pathwise::winhelp {
namespace {

struct Example {
    const char* test;
    const char* name;
    const char* file;
};

class ExampleSources : public ::testing::TestWithParam<Example> {};

TEST_P(ExampleSources, EveryTopicHasItsTextAndEveryHotSpotAndPictureItsTarget) {
    const HelpFile file(GetParam().name, GetParam().file);
    window::HeadlessHost host;
    ASSERT_GT(file.topicCount(), 0);
    std::size_t withText = 0;
    for (int n = 0; n < file.topicCount(); ++n) {
        SCOPED_TRACE(file.record(n).ContextString);
        const helpsource::HelpTopic* text = file.textOf(n);
        ASSERT_NE(text, nullptr);
        ++withText;
        EXPECT_EQ(text->title, file.record(n).Title);
        const TopicPage page = file.page(n, host);
        for (const auto& paragraph : text->paragraphs)
            for (const auto& piece : paragraph.inlines) {
                if (piece.link.kind != helpsource::Link::Kind::none) {
                    EXPECT_TRUE(file.topicOf(piece.link.target)) << piece.link.target;
                }
                if (piece.kind == helpsource::Inline::Kind::picture) {
                    EXPECT_NE(page.picture(piece.text), nullptr) << piece.text;
                }
            }
    }
    ASSERT_NE(file.sources(), nullptr);
    EXPECT_EQ(file.sources()->topics().size(), withText);
}

INSTANTIATE_TEST_SUITE_P(Projects, ExampleSources,
                         ::testing::Values(Example{"Demo", "DEMO.HLP",
                                                   PATHWISE_DEMO_DIR "/DEMO.HLP"},
                                           Example{"TrackerHelp", "LODESTAR.HLP",
                                                   PATHWISE_TRACKER_HELP_DIR "/LODESTAR.HLP"}),
                         [](const auto& info) { return std::string(info.param.test); });

// Keyword and topic numbers, one line a keyword, as the keyword file lists them.
std::map<int, std::set<std::string>> keywordsOfKeyFile(const std::string& path) {
    std::map<int, std::set<std::string>> keywords;
    std::istringstream lines(testing::readTextFile(path));
    for (std::string line; std::getline(lines, line);) {
        const auto tab = line.find('\t');
        if (tab == std::string::npos)
            continue;
        std::istringstream numbers(line.substr(tab + 1));
        for (std::string number; std::getline(numbers, number, ',');)
            keywords[std::stoi(number)].insert(line.substr(0, tab));
    }
    return keywords;
}

TEST(ExampleSourcesTest, TheDemosKeywordFootnotesAgreeWithItsKeywordFile) {
    const HelpFile file("DEMO.HLP", PATHWISE_DEMO_DIR "/DEMO.HLP");
    const auto listed = keywordsOfKeyFile(PATHWISE_DEMO_DIR "/DEMO.KEY");
    for (int n = 0; n < file.topicCount(); ++n) {
        ASSERT_NE(file.textOf(n), nullptr);
        const auto& footnotes = file.textOf(n)->keywords;
        const std::set<std::string> written(footnotes.begin(), footnotes.end());
        const auto it = listed.find(n);
        EXPECT_EQ(written, it == listed.end() ? std::set<std::string>{} : it->second)
            << file.record(n).Title;
    }
}

} // namespace
} // namespace pathwise::winhelp
