// The real tracker following the help viewer on the demo, walked with its
// keys as a user would: the selection moves over the demo's topics, and
// Enter and Ctrl+Enter show the selected topic in the viewer's windows.

#include "TrackerSystem.h"

namespace pathwise::testing {
namespace {

// The demo project's selection bar colour, as paint records write it.
constexpr const char* kBar = "bg=ffecb3";

class OutlineKeysTest : public TrackerSystemTest {
protected:
    // The title under the selection bar in the window's last paint.
    static std::string selectedTitle(const std::string& outline) {
        for (const auto& line : deskctlLines({"paint", outline}))
            if (contains(line, kBar))
                return line.substr(line.find('"') + 1, line.rfind('"') - line.find('"') - 1);
        return {};
    }
};

struct KeyStep {
    const char* key;
    const char* selected;
};

TEST_F(OutlineKeysTest, TheKeysWalkTheTopicsOfTheDemo) {
    startViewerOnDemo();
    const std::string outline = startFirstTracker();
    const KeyStep steps[] = {
        {"End", "About this manual"},
        {"Home", "Ovenbird Bakery Planner Help"},
        {"Ctrl+Up", "Ovenbird Bakery Planner Help"}, // topic 0 is never searched
        {"Ctrl+Down", "Welcome to Ovenbird"},        // after level 0: the next topic
        {"Ctrl+Down", "Installing Ovenbird"},        // the next topic of level 1
        {"Ctrl+Right", "System requirements"},       // its first child
        {"Ctrl+Left", "Installing Ovenbird"},        // back to the parent
        {"Ctrl+Up", "Welcome to Ovenbird"},
        {"Ctrl+Up", "Welcome to Ovenbird"}, // nothing of its level before it
        {"Down", "What Ovenbird does for your bakery"},
    };
    for (const KeyStep& step : steps) {
        ASSERT_EQ(runDeskctl({"key", outline, step.key}).status, 0) << step.key;
        EXPECT_TRUE(waitUntil([&] { return selectedTitle(outline) == step.selected; }, 10s))
            << step.key << " selected " << selectedTitle(outline);
    }
}

TEST_F(OutlineKeysTest, EnterAndCtrlEnterShowTheSelectedTopicInTheViewer) {
    startViewerOnDemo();
    const std::string outline = startFirstTracker();
    ASSERT_EQ(runDeskctl({"key", outline, "End"}).status, 0);
    ASSERT_EQ(runDeskctl({"key", outline, "Enter"}).status, 0);
    EXPECT_TRUE(showsTopic(windowOf("MS_WINHELP"), "About this manual"));
    ASSERT_EQ(runDeskctl({"key", outline, "Home"}).status, 0);
    ASSERT_EQ(runDeskctl({"key", outline, "Ctrl+Enter"}).status, 0);
    const std::string secondary = windowOf("MS_WINTOPIC_SECONDARY");
    ASSERT_FALSE(secondary.empty());
    EXPECT_TRUE(paintShows(secondary, "Ovenbird Bakery Planner Help"));
}

} // namespace
} // namespace pathwise::testing
