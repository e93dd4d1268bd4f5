// The [MAP] section appended to a project: its header, its numbered lines,
// the file's own line ends, and lines the tracker reads whole.

#include "FixedText.h"
#include "MapSection.h"

#include <gtest/gtest.h>
#include <vector>

namespace pathwise::lodestar {
namespace {

MapSlot slot(const char* context, const char* title) {
    MapSlot s{};
    s.filled = 1;
    copyTruncated(s.contextText, context);
    copyTruncated(s.titleText, title);
    return s;
}

const std::vector<MapSlot> kTwo{slot("top00000011", "Welcome"), slot("top00000102", "Mixing")};

TEST(MapSection, IsAppendedAfterWhatTheFileHolds) {
    EXPECT_EQ(
        withMapSection("[OPTIONS]\nTITLE=Bakery\n", kTwo, 1),
        "[OPTIONS]\nTITLE=Bakery\n[MAP] \ntop00000011\t0\t;Welcome\ntop00000102\t1\t;Mixing\n");
}

TEST(MapSection, NumbersItsEntriesFromTheFirstNumberLessOne) {
    EXPECT_EQ(withMapSection("[MAP]\n", kTwo, 10),
              "[MAP]\n[MAP] \ntop00000011\t9\t;Welcome\ntop00000102\t10\t;Mixing\n");
    EXPECT_EQ(withMapSection("", {}, 1), "[MAP] \r\n") << "no topics: the header alone";
}

TEST(MapSection, EndsItsLinesAsTheFileDoes) {
    EXPECT_EQ(withMapSection("[OPTIONS]\r\nX=1\r\n", {kTwo.data(), 1}, 1),
              "[OPTIONS]\r\nX=1\r\n[MAP] \r\ntop00000011\t0\t;Welcome\r\n");
}

// A new project file, or one with no line end yet, gets the CR LF line
// ends of the help project files it is written into.
TEST(MapSection, ANewFileGetsCarriageReturnLineFeeds) {
    EXPECT_EQ(withMapSection("", kTwo, 1),
              "[MAP] \r\ntop00000011\t0\t;Welcome\r\ntop00000102\t1\t;Mixing\r\n");
}

TEST(MapSection, StartsOnALineOfItsOwn) {
    EXPECT_EQ(withMapSection("; notes", {kTwo.data(), 1}, 1),
              "; notes\r\n[MAP] \r\ntop00000011\t0\t;Welcome\r\n");
    EXPECT_EQ(withMapSection("; notes\n[X]", {kTwo.data(), 1}, 1),
              "; notes\n[X]\n[MAP] \ntop00000011\t0\t;Welcome\n");
    EXPECT_EQ(withMapSection("X=1\r\nY=2", {kTwo.data(), 1}, 1),
              "X=1\r\nY=2\r\n[MAP] \r\ntop00000011\t0\t;Welcome\r\n");
}

TEST(MapSection, EveryLineFitsWhatTheTrackerReadsAsOneLine) {
    const std::vector<MapSlot> longOnes{slot("top000000111111", std::string(150, 't').c_str())};
    EXPECT_EQ(withMapSection("\n", longOnes, 1),
              "\n[MAP] \ntop00000011\t0\t;" + std::string(119, 't') + "\n");
    // A number below -9999 leaves a title of 118 characters: 138 in all.
    const std::string low = withMapSection("\n", longOnes, -10000);
    EXPECT_EQ(low, "\n[MAP] \ntop00000011\t-10001\t;" + std::string(118, 't') + "\n");
}

} // namespace
} // namespace pathwise::lodestar
