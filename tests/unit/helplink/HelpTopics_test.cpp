// The viewer's topics from the help project beside a help file, and where it
// finds a help file.

#include "HelpFileLocator.h"
#include "HelpTopics.h"
#include "TempDir.h"
#include "TextFiles.h"

#include <gtest/gtest.h>

namespace pathwise::winhelp {
namespace {

TEST(HelpTopicsTest, TheMapGivesTitlesAndContextsInOrder) {
    testing::TempDir dir;
    testing::writeTextFile(dir / "A.HLP", "help");
    testing::writeTextFile(dir / "a.hpj",
                           "[OPTIONS]\r\nTITLE=x\r\n[MAP] \r\ntopfirstxx0\t0\t;First\r\n"
                           "topsecondx1\t1\t;Second topic\r\n\r\n[KEYWORDS]\r\n");
    const auto project = ProjectFileOf(dir / "A.HLP");
    ASSERT_TRUE(project);
    const auto topics = ReadMapTopics(*project);
    ASSERT_EQ(topics.size(), 2u);
    EXPECT_EQ(topics[0].Title, "First");
    EXPECT_EQ(topics[1].ContextString, "topsecondx1");
    EXPECT_EQ(topics[1].Title, "Second topic");
}

TEST(HelpTopicsTest, NoProjectNoTopics) {
    testing::TempDir dir;
    testing::writeTextFile(dir / "A.HLP", "help");
    EXPECT_FALSE(ProjectFileOf(dir / "A.HLP"));
    EXPECT_TRUE(ReadMapTopics(dir / "missing.hpj").empty());
}

TEST(HelpFileLocatorTest, ABareNameIsFoundInTheSystemFoldersIgnoringCase) {
    testing::TempDir dir;
    testing::writeTextFile(dir / "LODESTAR.HLP", "help");
    const auto found = LocateHelpFile("lodestar.hlp", {dir / "none", dir.path()});
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, dir / "LODESTAR.HLP");
    EXPECT_FALSE(LocateHelpFile("OTHER.HLP", {dir.path()}));
}

TEST(HelpFileLocatorTest, ANameWithADirectoryStaysThere) {
    testing::TempDir dir;
    testing::writeTextFile(dir / "B.HLP", "help");
    EXPECT_EQ(LocateHelpFile((dir / "b.hlp").string(), {}), dir / "B.HLP");
    EXPECT_FALSE(LocateHelpFile((dir / "C.HLP").string(), {dir.path()}));
}

TEST(HelpFileLocatorTest, TheTrackersHelpIsAmongTheSystemsFiles) {
    const auto found = LocateHelpFile("LODESTAR.HLP", SystemHelpFolders());
    ASSERT_TRUE(found);
    EXPECT_EQ(ReadMapTopics(*ProjectFileOf(*found)).at(40).Title,
              "How to use the tracker in cross-reference mode");
}

} // namespace
} // namespace pathwise::winhelp
