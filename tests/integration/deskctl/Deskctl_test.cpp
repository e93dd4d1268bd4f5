// deskctl against a real program on a private desktop: the test starts
// automation_target and drives it only through the deskctl binary, reading
// deskctl's output and exit status as a shell script would.

#include "ChildProcess.h"
#include "Deskctl.h"
#include "TempDir.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace pathwise {
namespace {

using Lines = std::vector<std::string>;
using namespace std::chrono_literals;

using Outcome = testing::DeskctlRun;

Outcome deskctl(const std::vector<std::string>& args) {
    return testing::runDeskctl(args);
}
std::string one(const std::vector<std::string>& args) {
    return testing::deskctlLine(args);
}

class DeskctlTest : public ::testing::Test {
protected:
    testing::PrivateDesktop desktop_;
    testing::ChildProcess target_{testing::builtProgram("automation_target"), {}};
    std::string hwnd_;

    void SetUp() override {
        auto ready = target_.expect("ready ");
        ASSERT_TRUE(ready) << "automation_target did not start";
        hwnd_ = *ready;
    }

    bool titleBecomes(const std::string& title) {
        return testing::waitUntil([&] { return one({"title", hwnd_}) == title; }, 5s);
    }

    // The mouse messages the target received since the last call.
    std::string mouseJournal() {
        const std::string answer = one({"send", hwnd_, "0x401"});
        (void)deskctl({"send", hwnd_, "0x402"});
        return answer;
    }
};

TEST_F(DeskctlTest, WaitAndFindNameTheTargetsWindow) {
    EXPECT_EQ(one({"wait", "AutomationTarget", "--timeout", "5000"}), hwnd_);
    EXPECT_EQ(one({"find", "AutomationTarget"}), hwnd_);
    EXPECT_EQ(one({"find", "automationtarget", "Target"}), hwnd_);
    const Outcome missing = deskctl({"find", "AutomationTarget", "Other"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(missing.lines.empty());
    EXPECT_EQ(deskctl({"wait", "NoSuchClass", "--timeout=100"}).status, 1);
}

TEST_F(DeskctlTest, TheWindowsListShowsTheTargetWithItsProgram) {
    const Outcome run = deskctl({"windows"});
    ASSERT_EQ(run.status, 0);
    const std::string expected = hwnd_ + " AutomationTarget \"Target\" TARGET " +
                                 std::to_string(target_.pid()) + " 0,0,400,300 visible,enabled";
    EXPECT_EQ(run.lines, (Lines{expected}));
}

TEST_F(DeskctlTest, MoveKeepsTheSizeAndRefusesNoWindow) {
    ASSERT_EQ(deskctl({"move", hwnd_, "30", "40"}).status, 0);
    const Outcome run = deskctl({"windows"});
    ASSERT_EQ(run.lines.size(), 1U);
    EXPECT_TRUE(run.lines[0].find(" 30,40,430,340 ") != std::string::npos) << run.lines[0];
    EXPECT_NE(deskctl({"move", "999", "1", "1"}).status, 0);
}

TEST_F(DeskctlTest, ACommandChangesTheTitle) {
    EXPECT_EQ(one({"title", "@AutomationTarget"}), "Target");
    EXPECT_EQ(deskctl({"command", "@AutomationTarget", "101"}).status, 0);
    EXPECT_TRUE(titleBecomes("New"));
    EXPECT_EQ(deskctl({"command", hwnd_, "401", "--send"}).status, 0);
    EXPECT_EQ(one({"title", hwnd_}), "About");
}

TEST_F(DeskctlTest, KeysGoThroughTheAcceleratorTable) {
    EXPECT_EQ(deskctl({"key", hwnd_, "Ctrl+N"}).status, 0);
    EXPECT_EQ(one({"title", hwnd_}), "New");
    EXPECT_EQ(deskctl({"key", hwnd_, "?"}).status, 0);
    EXPECT_EQ(one({"title", hwnd_}), "Back");
    EXPECT_EQ(deskctl({"key", hwnd_, "F1"}).status, 0);
    EXPECT_EQ(one({"title", hwnd_}), "About");
    EXPECT_EQ(deskctl({"key", hwnd_, "NoSuchKey"}).status, 1);
}

TEST_F(DeskctlTest, ClicksAndMouseMessagesArriveAtThePoint) {
    ASSERT_EQ(deskctl({"click", hwnd_, "10", "20"}).status, 0);
    EXPECT_EQ(mouseJournal(), "2 \"513 10 20 mk=1;514 10 20 mk=0\"");
    ASSERT_EQ(deskctl({"click", hwnd_, "3", "4", "--right", "--ctrl"}).status, 0);
    EXPECT_EQ(mouseJournal(), "2 \"516 3 4 mk=10;517 3 4 mk=8\"");
    ASSERT_EQ(deskctl({"click", hwnd_, "5", "6", "--double"}).status, 0);
    EXPECT_EQ(mouseJournal(), "4 \"513 5 6 mk=1;514 5 6 mk=0;515 5 6 mk=1;514 5 6 mk=0\"");
    ASSERT_EQ(deskctl({"mouse", hwnd_, "WM_MOUSEMOVE", "-7", "500", "--left-held"}).status, 0);
    EXPECT_EQ(mouseJournal(), "1 \"512 -7 500 mk=1\"");
}

TEST_F(DeskctlTest, TheMenuShowsItsItemsAndCheckMarks) {
    const Lines menu{
        "popup 0 \"&File\" bar",
        "  item 101 \"&New\\t(Ctrl-N)\"",
        "  separator",
        "  item 501 \"&Ask\"",
        "popup 1 \"&View\" bar",
        "  item 201 \"&Wide\" checked",
        "  item 202 \"&Narrow\" grayed",
        "item 301 \"<=\" bar",
        "popup 3 \"&Help\" bar right",
        "  item 401 \"&About\\t(F1)\"",
    };
    Outcome run = deskctl({"menu", hwnd_});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.lines, menu);
    ASSERT_EQ(deskctl({"command", hwnd_, "201", "--send"}).status, 0);
    run = deskctl({"menu", hwnd_});
    ASSERT_EQ(run.lines.size(), menu.size());
    EXPECT_EQ(run.lines[5], "  item 201 \"&Wide\"");
    EXPECT_EQ(deskctl({"menu", hwnd_ + ":7"}).status, 1); // the label has none
}

TEST_F(DeskctlTest, PaintShowsTheLinesDrawn) {
    const Outcome run = deskctl({"paint", hwnd_});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.lines, (Lines{
                             "text 4 0 \"Line one\" fg=000000 bg=ffffff",
                             "text 4 16 \"Line two\" fg=000000 bg=ffffff",
                             "text 4 32 \"Line three\" fg=000000 bg=ffffff",
                         }));
}

TEST_F(DeskctlTest, AScrollMovesTheWindowsScrollerAndItsPaint) {
    ASSERT_EQ(deskctl({"scroll", hwnd_, "LINEDOWN", "0", "--vert"}).status, 0);
    EXPECT_EQ(one({"title", hwnd_}), "vscroll 1 y=1");
    ASSERT_EQ(deskctl({"scroll", hwnd_, "SB_THUMBPOSITION", "2", "--vert"}).status, 0);
    EXPECT_EQ(one({"title", hwnd_}), "vscroll 4 y=2");
    EXPECT_TRUE(testing::waitUntil(
        [&] {
            const Outcome run = deskctl({"paint", hwnd_});
            return !run.lines.empty() &&
                   run.lines[0] == "text 4 -32 \"Line one\" fg=000000 bg=ffffff";
        },
        5s));
}

TEST_F(DeskctlTest, ChildrenAreListedAndReachedByTheirIds) {
    const Outcome run = deskctl({"children", "@AutomationTarget"});
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), 3u);
    EXPECT_TRUE(run.lines[0].ends_with(" Label 7 \"Hello\"")) << run.lines[0];
    EXPECT_TRUE(run.lines[1].ends_with(" TargetList 8 \"\"")) << run.lines[1];
    EXPECT_TRUE(run.lines[2].ends_with(" TargetButton 9 \"Go\"")) << run.lines[2];
    EXPECT_EQ(one({"text", "@AutomationTarget:7"}), "Hello");
    EXPECT_EQ(deskctl({"settext", hwnd_ + ":7", "Bye now"}).status, 0);
    EXPECT_EQ(one({"text", hwnd_ + ":7"}), "Bye now");
    EXPECT_EQ(deskctl({"text", hwnd_ + ":99"}).status, 1);
}

TEST_F(DeskctlTest, ControlsArePressedCheckedAndSelected) {
    EXPECT_EQ(deskctl({"items", hwnd_ + ":8"}).lines, (Lines{"alpha", "beta", "gamma"}));
    ASSERT_EQ(deskctl({"select", hwnd_ + ":8", "2", "--ctrl"}).status, 0);
    EXPECT_EQ(one({"title", hwnd_}), "select 2 ctrl");
    ASSERT_EQ(deskctl({"dblclick", hwnd_ + ":8", "1"}).status, 0);
    EXPECT_EQ(one({"title", hwnd_}), "dblclick 1");
    ASSERT_EQ(deskctl({"press", hwnd_ + ":9"}).status, 0);
    EXPECT_EQ(one({"title", hwnd_}), "pressed");
    ASSERT_EQ(deskctl({"check", hwnd_ + ":9", "1"}).status, 0);
    EXPECT_EQ(one({"title", hwnd_}), "check 1");
    EXPECT_EQ(deskctl({"check", hwnd_ + ":9", "2"}).status, 1);
}

TEST_F(DeskctlTest, AMessageBoxIsListedAndAnswered) {
    EXPECT_TRUE(deskctl({"msgboxes"}).lines.empty());
    ASSERT_EQ(deskctl({"command", hwnd_, "501"}).status, 0);
    const std::string box = one({"wait", "MessageBox"});
    ASSERT_FALSE(box.empty());
    const Lines listed{box + " \"Target\" \"Save changes?\""};
    EXPECT_TRUE(testing::waitUntil([&] { return deskctl({"msgboxes"}).lines == listed; }, 10s));
    ASSERT_EQ(deskctl({"answer", box, "Yes"}).status, 0);
    EXPECT_EQ(one({"title", hwnd_}), "answer 6");
    EXPECT_TRUE(deskctl({"msgboxes"}).lines.empty());
}

TEST_F(DeskctlTest, AMessageBoxIsListedOnlyOnceShown) {
    ASSERT_EQ(deskctl({"command", hwnd_, "502"}).status, 0);
    ASSERT_FALSE(one({"wait", "MessageBox", "--hidden"}).empty());
    EXPECT_TRUE(deskctl({"msgboxes"}).lines.empty());
}

TEST_F(DeskctlTest, SendPrintsTheResultAndText) {
    EXPECT_EQ(one({"send", hwnd_, "WM_GETTEXT"}), "6 \"Target\"");
    EXPECT_EQ(deskctl({"send", hwnd_, "WM_SETTEXT", "0", "0", "Said \"so\""}).status, 0);
    EXPECT_EQ(one({"title", hwnd_}), "Said \"so\"");
    EXPECT_EQ(deskctl({"send", hwnd_, "NO_SUCH_MESSAGE"}).status, 1);
}

TEST_F(DeskctlTest, CloseEndsTheProgram) {
    ASSERT_EQ(deskctl({"close", "@AutomationTarget"}).status, 0);
    EXPECT_EQ(target_.wait(5s), 0);
}

TEST_F(DeskctlTest, MistakesExitWithStatusOne) {
    EXPECT_EQ(deskctl({}).status, 1);
    EXPECT_EQ(deskctl({"frobnicate"}).status, 1);
    EXPECT_EQ(deskctl({"title"}).status, 1);
    EXPECT_EQ(deskctl({"title", "1", "2"}).status, 1);
    EXPECT_EQ(deskctl({"click", hwnd_, "1", "2", "--sideways"}).status, 1);
    EXPECT_EQ(deskctl({"title", "@NoSuchClass"}).status, 1);
    EXPECT_EQ(deskctl({"help"}).status, 0);
}

} // namespace
} // namespace pathwise
