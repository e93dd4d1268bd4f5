/*
 * Loads two complete example projects end to end: the demo help project and the largest project
 * WriteLargeProject generates. Loaded builds a fresh Project and runs LoadProject in its
 * constructor with a recording UI and profile, keeping the result. The tests then check counts,
 * sample rows, and that no message was shown.
 */
#include "LargeProject.h"
#include "ScratchProject.h"
#include "project/LoadProject.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace pathwise::tracker {
namespace {

using testing::Message;
using testing::RecordingLoaderUi;
using testing::RecordingProfile;

struct Loaded {
    std::unique_ptr<Project> project = std::make_unique<Project>();
    RecordingLoaderUi ui;
    RecordingProfile profile;
    std::int16_t result = 0;

    explicit Loaded(const std::filesystem::path& helpFile) {
        result = LoadProject(*project, LoaderContext{ui, profile}, helpFile.string());
    }
};

TEST(DemoProject, LoadsCleanly) {
    const Loaded demo(std::filesystem::path(PATHWISE_DEMO_DIR) / "DEMO.HLP");
    ASSERT_EQ(demo.result, 1);
    // An empty list means the recording UI received no message.
    EXPECT_EQ(demo.ui.messages, std::vector<Message>{});
    const auto& table = demo.project->Table;
    EXPECT_EQ(table.TopicCount, 160);
    EXPECT_EQ(table.Topics[0].Title, "Ovenbird Bakery Planner Help");
    EXPECT_EQ(table.Topics[0].ContextString, "top00000000");
    EXPECT_EQ(table.Topics[38].Title, "Sourdough breads");
    EXPECT_EQ(table.Topics[38].Level, 5);
    EXPECT_EQ(table.Topics[159].Title, "About this manual");
    EXPECT_EQ(table.NumLevels, 7);
    EXPECT_EQ(demo.project->Display.IndentPoints, 12);
    EXPECT_EQ(demo.project->Display.LineSpace, 18);
    EXPECT_EQ(demo.project->Files.HelpBaseName, "DEMO");
    EXPECT_EQ(demo.project->Keywords.KeywordsLoaded, 1);
    EXPECT_EQ(demo.project->Keywords.EntryCount, 226);
    EXPECT_EQ(demo.project->Keywords.Entries[0].Keyword, "ovenbird");
}

// Every topic's context string carries its own number and a level at most one
// deeper than the topic before: a well-formed outline of levels 0 to 6.
TEST(DemoProject, IsAWellFormedOutline) {
    const Loaded demo(std::filesystem::path(PATHWISE_DEMO_DIR) / "DEMO.HLP");
    const auto& table = demo.project->Table;
    for (int i = 0; i < table.TopicCount; ++i) {
        const auto& topic = table.Topics[i];
        char context[32];
        // The context is "top", then the topic number padded to seven digits, then the level.
        // Topic 38 at level 5 gives "top00000385".
        std::snprintf(context, sizeof context, "top%07d%d", i, topic.Level);
        EXPECT_EQ(topic.ContextString, context);
        EXPECT_LE(topic.Level, 6);
        if (i > 0) {
            // From one topic to the next, the level may drop back by any amount but may grow by at
            // most one.
            EXPECT_LE(topic.Level, table.Topics[i - 1].Level + 1) << "topic " << i;
        }
    }
}

// This project fills every limit: 900 topics and 4000 keywords, each keyword 24 characters long
// with a 999-character topic list.
TEST(LargestProject, LoadsFully) {
    pathwise::testing::TempDir dir;
    const Loaded large(pathwise::tools::WriteLargeProject(dir / "large"));
    ASSERT_EQ(large.result, 1);
    EXPECT_EQ(large.ui.messages, std::vector<Message>{});
    const auto& table = large.project->Table;
    EXPECT_EQ(table.TopicCount, 900);
    // Topic 899 at level 5 gives "top" + "0000899" + "5".
    EXPECT_EQ(table.Topics[899].ContextString, "top00008995");
    EXPECT_EQ(table.Topics[899].Title.size(), 119u);
    const auto& keywords = large.project->Keywords;
    EXPECT_EQ(keywords.KeywordsLoaded, 1);
    ASSERT_EQ(keywords.EntryCount, 4000);
    for (int i = 0; i < keywords.EntryCount; ++i) {
        ASSERT_EQ(keywords.Entries[i].Keyword.size(), 24u) << "entry " << i;
        ASSERT_EQ(keywords.Entries[i].TopicList.size(), 999u) << "entry " << i;
    }
}

} // namespace
} // namespace pathwise::tracker
