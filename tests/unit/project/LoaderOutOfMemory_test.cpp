// Running out of memory while a project loads. This program replaces the
// allocation functions so that a test can make every allocation fail from a
// chosen moment of the load on.

#include "ScratchProject.h"
#include "project/LoadProject.h"

#include <atomic>
#include <cstdlib>
#include <gtest/gtest.h>
#include <new>
#include <string>
#include <vector>

namespace {

std::atomic<bool> allocationsFail{false};

void* allocate(std::size_t size) {
    if (allocationsFail.load())
        throw std::bad_alloc();
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}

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
            allocationsFail = true;
    }
    void showMessage(std::string_view text, std::string_view caption) override {
        allocationsFail = false;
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
            allocationsFail = true;
        return value;
    }
};

class LoaderOutOfMemory : public ::testing::Test {
protected:
    testing::ScratchProject scratch;
    StarvingUi ui;
    StarvingProfile profile;

    void TearDown() override { allocationsFail = false; }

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
