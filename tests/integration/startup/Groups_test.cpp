// Topic groups in the real tracker, driven through deskctl as a script
// would: a search's results saved as a group, the window closed, and the
// group opened again from the outline's Ctrl+G.

#include "TrackerCommands.h"
#include "TrackerSystem.h"

namespace pathwise::testing {
namespace {

class GroupsTest : public TrackerSystemTest {
protected:
    // The demo in a folder of the test's own: the groups are written to its
    // project file.
    TempDir project_;
};

TEST_F(GroupsTest, ASearchSavedAsAGroupOpensAgainFromCtrlG) {
    startViewerOnDemo(copyDemoTo(project_.path()));
    const std::string outline = startFirstTracker();

    ASSERT_EQ(runDeskctl({"key", outline, "T", "--post"}).status, 0);
    const std::string search = dialogNamed("Search for Title Headings");
    ASSERT_FALSE(search.empty());
    ASSERT_EQ(runDeskctl({"settext", search + ":101", "bakery"}).status, 0);
    ASSERT_EQ(runDeskctl({"press", search + ":1"}).status, 0);
    std::string results = windowOf("TrackerChild");
    ASSERT_FALSE(results.empty());
    Lines found;
    ASSERT_TRUE(waitUntil([&] { return (found = rowsOf(results)).size() >= 2; }, 10s));

    ASSERT_EQ(runDeskctl({"focus", results}).status, 0);
    ASSERT_EQ(runDeskctl({"key", results, "Ctrl+S", "--post"}).status, 0);
    const std::string save = dialogNamed("Save Topic Group");
    ASSERT_FALSE(save.empty());
    ASSERT_EQ(runDeskctl({"settext", save + ":101", "Bakery pages"}).status, 0);
    ASSERT_EQ(runDeskctl({"press", save + ":1"}).status, 0);
    EXPECT_TRUE(titleBecomes(results, "Group:Bakery pages"));
    EXPECT_TRUE(contains(readTextFile(project_ / "DEMO.HPJ"), "TopicGroup1=Bakery pages::->"));

    ASSERT_EQ(runDeskctl({"close", results}).status, 0);
    ASSERT_TRUE(waitUntil([&] { return deskctlLine({"find", "TrackerChild"}).empty(); }, 10s));

    ASSERT_EQ(runDeskctl({"key", outline, "Ctrl+G", "--post"}).status, 0);
    const std::string groups = dialogNamed("Topic Groupings");
    ASSERT_FALSE(groups.empty());
    EXPECT_EQ(deskctlLines({"items", groups + ":101"}), Lines{"Bakery pages"});
    ASSERT_EQ(runDeskctl({"select", groups + ":101", "0"}).status, 0);
    ASSERT_EQ(runDeskctl({"press", groups + ":1"}).status, 0);
    results = windowOf("TrackerChild");
    ASSERT_FALSE(results.empty());
    EXPECT_TRUE(titleBecomes(results, "Group:Bakery pages"));
    EXPECT_TRUE(waitUntil([&] { return rowsOf(results) == found; }, 10s)) << rowsOf(results).size();
}

} // namespace
} // namespace pathwise::testing
