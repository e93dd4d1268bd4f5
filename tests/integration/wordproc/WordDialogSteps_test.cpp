// The word processor's page and zoom steps driven as a user would: the
// library's dialog shows, the user chooses, and the step prints the choice.

#include "TrackerSystem.h"

namespace pathwise::testing {
namespace {

class WordDialogStepsTest : public TrackerSystemTest {
protected:
    // Runs a step of wordproc, lets `act` answer the dialog of `caption`
    // through deskctl, and answers what the step printed.
    std::string chooseIn(const Lines& step, const std::string& caption,
                         const std::function<void(const std::string&)>& act) {
        ChildProcess& wordproc = start("wordproc", step);
        const std::string dialog = dialogNamed(caption);
        EXPECT_FALSE(dialog.empty()) << caption;
        if (!dialog.empty())
            act(dialog);
        const auto line = wordproc.readLine(10s);
        (void)wordproc.wait(10s);
        return line.value_or("(nothing)");
    }
    static void press(const std::string& control) {
        ASSERT_EQ(runDeskctl({"press", control}).status, 0) << control;
    }
};

TEST_F(WordDialogStepsTest, PageAndZoomPrintTheUsersChoice) {
    EXPECT_EQ(chooseIn({"page", "40", "12"}, "Current Page is 12",
                       [](const std::string& dialog) { press(dialog + ":206"); }),
              "BOOK");
    EXPECT_EQ(
        chooseIn({"page", "40", "12"}, "Current Page is 12",
                 [](const std::string& dialog) {
                     ASSERT_EQ(
                         runDeskctl({"scroll", dialog + ":201", "BOTTOM", "0", "--vert"}).status,
                         0);
                     press(dialog + ":203"); // Sample
                 }),
        "-40");
    EXPECT_EQ(chooseIn({"zoom", "200", "25", "100"}, "Current Zoom is 100%",
                       [](const std::string& dialog) {
                           ASSERT_EQ(runDeskctl({"settext", dialog + ":202", "150"}).status, 0);
                           press(dialog + ":1");
                       }),
              "150");
}

} // namespace
} // namespace pathwise::testing
