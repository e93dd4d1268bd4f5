/*
 * Checks the caption OutlineCaption builds, one row per case. It shows the project name in
 * capitals with .HLP, or CROSS REFERENCE in cross-reference mode, after a "Tracker: " prefix at
 * full depth or in cross-reference mode. Below full depth it adds "(Level n)", then "++" when a
 * node is opened, and it cuts the caption at 38 characters.
 */
#include "outline/OutlineCaption.h"

#include <gtest/gtest.h>

namespace pathwise::tracker {
namespace {

struct CaptionCase {
    const char* name;
    CaptionState state;
    const char* caption;
};

class Caption : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(Caption, ReadsAsTheUserSeesIt) {
    EXPECT_EQ(OutlineCaption(GetParam().state), GetParam().caption);
}

// The last row is cut mid-word at 38 characters, so the "++" its opened node would add never
// appears.
INSTANTIATE_TEST_SUITE_P(
    Outline, Caption,
    ::testing::Values(
        CaptionCase{"AllLevels", {false, "demo", 7, 7, 0}, "Tracker: DEMO.HLP"},
        CaptionCase{"DepthTwo", {false, "demo", 2, 7, 0}, "DEMO.HLP (Level 2)"},
        CaptionCase{"DepthTwoWithAnOpenedNode", {false, "demo", 2, 7, 1}, "DEMO.HLP (Level 2)++"},
        CaptionCase{"CrossReferenceDepthOne",
                    {true, "demo", 1, 7, 0},
                    "Tracker: CROSS REFERENCE (Level 1)"},
        CaptionCase{"CrossReferenceAllLevels", {true, "demo", 7, 7, 3}, "Tracker: CROSS REFERENCE"},
        CaptionCase{
            "OpenedNodesDoNotShowAtFullDepth", {false, "demo", 7, 7, 2}, "Tracker: DEMO.HLP"},
        CaptionCase{"CutAtThirtyEightCharacters",
                    {false, "averyveryverylongprojectname", 3, 7, 1},
                    "AVERYVERYVERYLONGPROJECTNAME.HLP (Leve"}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace pathwise::tracker
