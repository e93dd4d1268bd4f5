// A help file as the viewer shows it: the sources' topics in source order,
// found by context string and alias, [MAP] numbers leading to them, the
// numbers reported for the tracker's "top" entries, titles, the browse
// buttons' order, the full-text search and the pictures of a page.

#include "HelpFile.h"
#include "TempDir.h"
#include "TextFiles.h"
#include "window/HeadlessHost.h"

#include <gtest/gtest.h>

namespace pathwise::winhelp {
namespace {

using Numbers = std::vector<int>;

// [MAP]: top_a, top_b, top_c (no source), top_d, then IDH_X by number; the
// sources have top_a, top_b, top_x (which no "top" entry lists) and top_d.
HelpFile guide(const testing::TempDir& dir) {
    testing::writeTextFile(dir / "G.HPJ",
                           "[OPTIONS]\r\nCONTENTS=top_b\r\n[FILES]\r\ng.rtf\r\n"
                           "[ALIAS]\r\nIDH_X = top_x\r\n"
                           "[MAP]\r\ntop_a\t0\t;A in map\r\ntop_b\t1\t;B in map\r\n"
                           "top_c\t2\t;C in map\r\ntop_d\t3\t;D in map\r\nIDH_X 0x100\r\n");
    testing::writeTextFile(
        dir / "G.RTF",
        "{\\rtf1 #{\\footnote TOP_A}${\\footnote Alpha}+{\\footnote s:1}Flour and \\{bmc "
        "sack.png\\}\\{bmc gone.png\\}\\par\\page\r\n"
        "#{\\footnote top_b}+{\\footnote s:3}Water\\par\\page\r\n"
        "#{\\footnote top_x}Flour in a topic the tracker does not list\\par\\page\r\n"
        "#{\\footnote top_d}+{\\footnote s:2}More flour\\par}");
    return HelpFile("G.HLP", dir / "G.HLP");
}

TEST(HelpFileTest, SourceTopicsComeFirstAndOnlyTrackerEntriesAreReported) {
    testing::TempDir dir;
    const HelpFile file = guide(dir);
    ASSERT_EQ(file.topicCount(), 5); // four source topics, then top_c without text
    EXPECT_EQ(file.topicOf("TOP_D"), 3);
    EXPECT_EQ(file.topicOf("top_x"), 2);
    EXPECT_EQ(file.topicOf("idh_x"), 2); // through [ALIAS]
    EXPECT_EQ(file.topicOf("top_c"), 4);
    EXPECT_EQ(file.startTopic(), 1);
    EXPECT_EQ(file.titleOf(0), "Alpha");    // the source's title
    EXPECT_EQ(file.titleOf(1), "B in map"); // the source has none
    EXPECT_EQ(file.textOf(4), nullptr);
    ASSERT_NE(file.textOf(3), nullptr);
    EXPECT_EQ(file.textOf(3)->paragraphs.at(0).inlines.at(0).text, "More flour");
    // Help calls by number: "top" entries by position, others by their number.
    EXPECT_EQ(file.topicOfNumber(2), 4);
    EXPECT_EQ(file.topicOfNumber(3), 3);
    EXPECT_EQ(file.topicOfNumber(0x100), 2);
    EXPECT_FALSE(file.topicOfNumber(7));
    // Reports: the "top" entry's position, nothing for top_x.
    EXPECT_EQ(file.reportedNumber(3), 3);
    EXPECT_EQ(file.reportedNumber(4), 2);
    EXPECT_FALSE(file.reportedNumber(2));
}

TEST(HelpFileTest, BrowsingFollowsTheSequenceAndSearchingListsEveryTopic) {
    testing::TempDir dir;
    const HelpFile file = guide(dir);
    EXPECT_EQ(file.browse(0, 1), 3); // s:1, s:2, s:3
    EXPECT_EQ(file.browse(3, 1), 1);
    EXPECT_FALSE(file.browse(1, 1));
    EXPECT_EQ(file.browse(1, -1), 3);
    EXPECT_FALSE(file.inBrowseSequence(2));
    EXPECT_EQ(file.search("flour"), (Numbers{0, 2, 3}));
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
    const HelpFile file = guide(dir);
    PictureHost host;
    const TopicPage page = file.page(0, host);
    EXPECT_EQ(page.title, "Alpha");
    ASSERT_NE(page.picture("sack.png"), nullptr);
    EXPECT_EQ(page.picture("sack.png")->size, (window::Size{32, 16}));
    EXPECT_EQ(page.picture("gone.png"), nullptr);
    const std::string key = page.picture("sack.png")->key;
    EXPECT_EQ(host.added, (std::vector<std::string>{key + " " + key}));
    EXPECT_TRUE(std::filesystem::equivalent(key, dir / "SACK.PNG"));
    EXPECT_EQ(file.page(4, host).text, nullptr);
}

} // namespace
} // namespace pathwise::winhelp
