// One program fills and confirms another program's modal dialog, answers its
// message box and reads its paint, all through deskctl on a private desktop.

#include "ChildProcess.h"
#include "Deskctl.h"
#include "TempDir.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

namespace pathwise {
namespace {

using namespace std::chrono_literals;
using Lines = std::vector<std::string>;

using Outcome = testing::DeskctlRun;

Outcome deskctl(const std::vector<std::string>& args) {
    return testing::runDeskctl(args);
}
std::string one(const std::vector<std::string>& args) {
    return testing::deskctlLine(args);
}

TEST(DialogAutomation, AnotherProgramFillsTheDialogAnswersTheBoxAndReadsThePaint) {
    testing::PrivateDesktop desktop;
    testing::ChildProcess target(testing::builtProgram("dialog_target"), {});
    auto ready = target.expect("ready ");
    ASSERT_TRUE(ready);
    const std::string main = *ready;

    ASSERT_EQ(deskctl({"command", main, "601"}).status, 0);
    const std::string dialog = one({"wait", "Dialog", "Your Name", "--timeout", "5000"});
    ASSERT_FALSE(dialog.empty());
    // The dialog shows once its controls are there.
    ASSERT_TRUE(testing::waitUntil([&] { return one({"text", dialog + ":1"}) == "OK"; }, 5s));
    ASSERT_EQ(deskctl({"settext", dialog + ":101", "Ada"}).status, 0);
    EXPECT_EQ(one({"text", dialog + ":101"}), "Ada");
    ASSERT_EQ(deskctl({"press", dialog + ":1", "--post"}).status, 0);

    const std::string box = one({"wait", "MessageBox", "Greeting", "--timeout", "5000"});
    ASSERT_FALSE(box.empty());
    EXPECT_TRUE(testing::waitUntil(
        [&] { return one({"msgboxes"}) == box + " \"Greeting\" \"Hello Ada\""; }, 5s));
    ASSERT_EQ(deskctl({"answer", box, "Cancel", "--post"}).status, 0);

    EXPECT_TRUE(testing::waitUntil(
        [&] {
            const Outcome paint = deskctl({"paint", main});
            return paint.lines == Lines{R"(text 4 4 "name Ada" fg=000000 bg=ffffff)",
                                        R"(text 4 20 "answer 2" fg=000000 bg=ffffff)"};
        },
        5s));
    EXPECT_EQ(deskctl({"find", "Dialog"}).status, 1) << "the dialog is gone";
    EXPECT_EQ(deskctl({"find", "MessageBox"}).status, 1) << "the box is gone";
}

} // namespace
} // namespace pathwise
