// A help file as the viewer shows it: [MAP] numbers matched to the sources'
// context strings, titles, the browse buttons' order, the full-text search
// and the pictures of a page.

#include "HelpFile.h"
#include "HelpSourceReader.h"
#include "TempDir.h"
#include "TextFiles.h"
#include "window/HeadlessHost.h"

#include <gtest/gtest.h>

namespace pathwise::winhelp {
namespace {

using Numbers = std::vector<int>;

TopicRecord mapped(const std::string& context, const std::string& title) {
    return TopicRecord{.Level = 1, .Title = title, .ContextString = context};
}

// [MAP]: top_a, top_b, top_c (no source), top_d; the sources also have
// top_x, which [MAP] does not list.
HelpFile guide(const std::filesystem::path& folder) {
    const auto topics = helpsource::ReadHelpSource(
        "{\\rtf1 #{\\footnote TOP_A}${\\footnote Alpha}+{\\footnote s:1}Flour and \\{bmc "
        "sack.png\\}\\{bmc gone.png\\}\\par\\page"
        "#{\\footnote top_b}+{\\footnote s:3}Water\\par\\page"
        "#{\\footnote top_x}Flour in a topic without a number\\par\\page"
        "#{\\footnote top_d}+{\\footnote s:2}More flour\\par}");
    return HelpFile("G.HLP",
                    {mapped("top_a", "A in map"), mapped("top_b", "B in map"),
                     mapped("top_c", "C in map"), mapped("top_d", "D in map")},
                    std::make_shared<const helpsource::HelpSources>(folder, topics));
}

TEST(HelpFileTest, MapNumbersMeetTheSourcesByContextString) {
    testing::TempDir dir;
    const HelpFile file = guide(dir.path());
    EXPECT_EQ(file.numberOf("TOP_D"), 3);
    EXPECT_FALSE(file.numberOf("top_x"));
    EXPECT_EQ(file.titleOf(0), "Alpha");    // the source's title
    EXPECT_EQ(file.titleOf(1), "B in map"); // the source has none
    EXPECT_EQ(file.textOf(2), nullptr);
    ASSERT_NE(file.textOf(3), nullptr);
    EXPECT_EQ(file.textOf(3)->paragraphs.at(0).inlines.at(0).text, "More flour");
}

TEST(HelpFileTest, BrowsingFollowsTheSequenceAndSearchingListsNumberedTopics) {
    testing::TempDir dir;
    const HelpFile file = guide(dir.path());
    EXPECT_EQ(file.browse(0, 1), 3); // s:1, s:2, s:3
    EXPECT_EQ(file.browse(3, 1), 1);
    EXPECT_FALSE(file.browse(1, 1));
    EXPECT_EQ(file.browse(1, -1), 3);
    EXPECT_FALSE(file.inBrowseSequence(2));
    EXPECT_EQ(file.search("flour"), (Numbers{0, 3}));
    EXPECT_EQ(file.search("WATER"), (Numbers{1}));
    EXPECT_TRUE(file.search("salt").empty());
}

class PictureHost : public window::HeadlessHost {
public:
    void addPicture(const std::string& name, const std::filesystem::path& file) override {
        added.push_back(name + " " + file.string());
    }
    std::vector<std::string> added;
};

TEST(HelpFileTest, APageCarriesThePicturesFoundBesideTheProject) {
    testing::TempDir dir;
    using namespace std::string_literals;
    testing::writeTextFile(dir / "SACK.PNG",
                           "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x20\0\0\0\x10"s);
    const HelpFile file = guide(dir.path());
    PictureHost host;
    const TopicPage page = file.page(0, host);
    EXPECT_EQ(page.title, "Alpha");
    ASSERT_NE(page.picture("sack.png"), nullptr);
    EXPECT_EQ(page.picture("sack.png")->size, (window::Size{32, 16}));
    EXPECT_EQ(page.picture("gone.png"), nullptr);
    const std::string key = page.picture("sack.png")->key;
    EXPECT_EQ(host.added, (std::vector<std::string>{key + " " + key}));
    EXPECT_TRUE(std::filesystem::equivalent(key, dir / "SACK.PNG"));
    EXPECT_EQ(file.page(2, host).text, nullptr);
}

} // namespace
} // namespace pathwise::winhelp
