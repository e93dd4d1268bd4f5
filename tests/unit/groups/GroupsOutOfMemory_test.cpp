// The topic group commands when memory runs out: one allocation fails, the
// next one of any size or of at least a whole stored value's size.

#include "FailingAllocation.h"
#include "GroupProjectTest.h"
#include "HeadlessRecords.h"
#include "TextFiles.h"
#include "TrackerCommands.h"
#include "search/TResultsWindow.h"
#include "window/Dialog.h"
#include "window/MessageBox.h"

#include <gtest/gtest.h>

namespace pathwise::tracker {
namespace {

using namespace window;
using pathwise::testing::answers;
using pathwise::testing::readTextFile;
using pathwise::testing::writeTextFile;

constexpr const char* kGroups = "[OPTIONS]\nTITLE=Guide\n[LODESTAR]\nNumGroups=2\n"
                                "TopicGroup1=Bread::->1,2\nTopicGroup2=Rolls::->3\n";

class GroupsOutOfMemoryTest : public GroupProjectTest {
protected:
    void SetUp() override {
        openProject(5);
        writeTextFile(file(), kGroups);
        window_->LoadGroups();
        ASSERT_EQ(window_->State().Groups.Count(), 2);
    }
    void TearDown() override { pathwise::testing::allowAllocations(); }

    // Answers the next box of this caption, keeping its text.
    void expectBox(const char* caption) {
        answers(*app_).answer(caption, IDOK, [this](Dialog& box) {
            told_ = box.dialogTemplate().findControl(-1)->text;
        });
    }

    std::string told_;
};

TEST_F(GroupsOutOfMemoryTest, LoadingOffersNoGroupAndLeavesTheFileAlone) {
    window_->State().CurrentGroup = 1;
    expectBox("System Error");
    pathwise::testing::failNextAllocation();
    window_->LoadGroups();
    EXPECT_EQ(told_, "Insufficient Memory");
    EXPECT_EQ(window_->State().Groups.Count(), 0);
    EXPECT_EQ(window_->State().CurrentGroup, -1);
    EXPECT_EQ(readTextFile(file()), kGroups);
}

TEST_F(GroupsOutOfMemoryTest, SavingWritesNothing) {
    ResultList& list = window_->State().Results;
    list.Clear();
    list.Entries[static_cast<std::size_t>(list.Count++)].Topic = 4;
    TResultsWindow* results = window_->OpenResultsWindow("Search Results");
    ASSERT_NE(results, nullptr);
    answers(*app_).answer("Save Topic Group", IDOK, [](Dialog& box) {
        box.setItemText(101, "Crust");
        // The value's block is the first allocation that large.
        pathwise::testing::failNextAllocation(TopicGroup::TopicsCapacity);
    });
    expectBox("Error");
    results->handle(commandMessage(results->hwnd(), cmd::SaveGroup));
    EXPECT_EQ(told_, "Insufficient Memory");
    EXPECT_EQ(readTextFile(file()), kGroups);
    EXPECT_EQ(window_->State().Groups.Count(), 2);
    EXPECT_EQ(results->title(), "Search Results");
}

TEST_F(GroupsOutOfMemoryTest, OpeningShowsTheTopicsReadSoFar) {
    window_->State().CurrentGroup = 0;
    expectBox("Search Error");
    pathwise::testing::failNextAllocation();
    window_->OpenGroup();
    EXPECT_EQ(told_, "Out of memory");
    ASSERT_NE(window_->Results(), nullptr);
    EXPECT_EQ(window_->State().Results.Count, 0);
    EXPECT_EQ(window_->State().Groups.Count(), 2);
}

} // namespace
} // namespace pathwise::tracker
