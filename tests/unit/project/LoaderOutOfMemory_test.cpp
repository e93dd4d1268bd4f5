// Running out of memory while a project loads: every allocation fails from
// a chosen moment of the load on.

#include "FailingAllocation.h"
#include "ScratchProject.h"
#include "project/LoadProject.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace pathwise::tracker {
namespace {

using testing::Message;

// Memory runs out once the wait dialog is up (the [MAP] entries are read
// next), or once the last setting is read (the keywords are read next), and
// is back when a message box shows.
class StarvingUi : public testing::RecordingLoaderUi {
public:
    bool starveAtWaitDialog = false;

    void showWaitDialog() override {
        RecordingLoaderUi::showWaitDialog();
        if (starveAtWaitDialog)
            pathwise::testing::failAllocations();
    }
    void showMessage(std::string_view text, std::string_view caption) override {
        pathwise::testing::allowAllocations();
        RecordingLoaderUi::showMessage(text, caption);
    }
};

class StarvingProfile : public testing::RecordingProfile {
public:
    bool starveAfterLastSetting = false;

    int readInt(std::string_view section, std::string_view key, int defaultValue,
                std::string_view file) override {
        const int value = RecordingProfile::readInt(section, key, defaultValue, file);
        if (starveAfterLastSetting && key == "LineSpace")
            pathwise::testing::failAllocations();
        return value;
    }
};

class LoaderOutOfMemory : public ::testing::Test {
protected:
    testing::ScratchProject scratch;
    StarvingUi ui;
    StarvingProfile profile;

    void TearDown() override { pathwise::testing::allowAllocations(); }

    std::int16_t load() {
        // Titles too long to be kept without memory of their own.
        scratch.writeProject("[MAP] \n" + testing::mapEntry(0, 0, "A title that needs memory"));
        scratch.writeKeywords("print\t0\n");
        return LoadProject(*scratch.project, LoaderContext{ui, profile}, scratch.helpFile());
    }
};

TEST_F(LoaderOutOfMemory, ReadingTopicsEndsTheProgram) {
    ui.starveAtWaitDialog = true;
    EXPECT_EQ(load(), 0);
    EXPECT_EQ(ui.messages, (std::vector<Message>{{"Out of Memory!", "Error Loading Data"}}));
    EXPECT_EQ(ui.events,
              (std::vector<std::string>{"wait dialog shown", "message Error Loading Data",
                                        "wait dialog hidden", "end program 1"}));
}

TEST_F(LoaderOutOfMemory, ReadingKeywordsKeepsTheTopics) {
    profile.starveAfterLastSetting = true;
    EXPECT_EQ(load(), 1);
    EXPECT_EQ(ui.messages, (std::vector<Message>{{"Out of memory!", "Error Loading Keywords"}}));
    EXPECT_EQ(ui.events, (std::vector<std::string>{"wait dialog shown", "monitor select 0",
                                                   "message Error Loading Keywords", "refresh view",
                                                   "reload topic groups", "vertical scroll unit 16",
                                                   "wait dialog hidden"}));
    EXPECT_EQ(scratch.project->Keywords.KeywordsLoaded, 0);
    EXPECT_EQ(scratch.project->Table.TopicCount, 1);
}

} // namespace
} // namespace pathwise::tracker
