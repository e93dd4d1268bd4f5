// The start modes that a whole command line chooses.

#include "outline/EntryStep.h"

#include <gtest/gtest.h>

namespace pathwise::tracker {
namespace {

// ReadStartModes sets CrossRefMode, GoToMode or MinimiseMode only when the whole line, in any
// letter case, is "winword", "WfwGoTo" or "Minimise"; extra words, an empty line, a file name or
// the spelling "minimize" set none.
TEST(EntryStepTest, EachModeIsItsWholeCommandLineInAnyCase) {
    EXPECT_TRUE(ReadStartModes("winword").CrossRefMode);
    EXPECT_TRUE(ReadStartModes("WINWORD").CrossRefMode);
    EXPECT_TRUE(ReadStartModes("WfwGoTo").GoToMode);
    EXPECT_TRUE(ReadStartModes("Minimise").MinimiseMode);
}

TEST(EntryStepTest, FurtherTextOrAFileNameSetsNoMode) {
    for (const char* line : {"winword x", "", "DEMO.HLP", "minimize"}) {
        const StartModes modes = ReadStartModes(line);
        EXPECT_FALSE(modes.CrossRefMode || modes.GoToMode || modes.MinimiseMode) << line;
    }
}

} // namespace
} // namespace pathwise::tracker
