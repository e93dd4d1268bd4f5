// The help request's text and the file name with a window name.

#include "window/HelpRequest.h"

#include <gtest/gtest.h>

namespace pathwise::window {
namespace {

TEST(HelpRequestTest, FileAndMacroTravelInOneText) {
    const auto text = encodeHelpRequest({"C:\\HELP\\A.HLP", "History()"});
    const auto back = decodeHelpRequest(text);
    EXPECT_EQ(back.file, "C:\\HELP\\A.HLP");
    EXPECT_EQ(back.macro, "History()");
}

TEST(HelpRequestTest, AnEmptyMacroStaysEmpty) {
    const auto back = decodeHelpRequest(encodeHelpRequest({"A.HLP", ""}));
    EXPECT_EQ(back.file, "A.HLP");
    EXPECT_EQ(back.macro, "");
}

TEST(HelpRequestTest, ATextWithoutLineFeedIsAFileName) {
    EXPECT_EQ(decodeHelpRequest("A.HLP").file, "A.HLP");
}

TEST(HelpRequestTest, TheWindowNameFollowsTheLastMark) {
    const auto name = splitHelpFileName("/tmp/a/B.HLP>second");
    EXPECT_EQ(name.file, "/tmp/a/B.HLP");
    EXPECT_EQ(name.window, "second");
    const auto plain = splitHelpFileName("B.HLP");
    EXPECT_EQ(plain.file, "B.HLP");
    EXPECT_EQ(plain.window, "");
}

} // namespace
} // namespace pathwise::window
