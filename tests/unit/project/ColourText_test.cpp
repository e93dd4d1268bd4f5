// Colour texts as the project file and WIN.INI keep them: "red,green,blue".

#include "project/ColourText.h"

#include <gtest/gtest.h>

namespace pathwise::tracker {
namespace {

// One parse case: the test name, the colour text, and the colour it must give.
struct ColourRow {
    const char* name;
    const char* text;
    RgbColour colour;
};

class ColourTextRead : public ::testing::TestWithParam<ColourRow> {};

// Rows compare whole packed colours, so one wrong channel fails the row.
TEST_P(ColourTextRead, GivesTheColour) {
    EXPECT_EQ(ParseColourText(GetParam().text), GetParam().colour);
}

// 300 gives 44 because only the low eight bits are kept: 300 - 256 = 44. Fields that are not found
// read as zero, and a fourth field is ignored.
INSTANTIATE_TEST_SUITE_P(
    Texts, ColourTextRead,
    ::testing::Values(ColourRow{"Plain", "0,255,255", PackRgb(0, 255, 255)},
                      ColourRow{"BlanksAroundTheNumbers", "255, 0 ,128", PackRgb(255, 0, 128)},
                      ColourRow{"LowEightBitsOf300", "300,0,0", PackRgb(44, 0, 0)},
                      ColourRow{"FractionDropped", "12.9,3.5,7", PackRgb(12, 3, 7)},
                      ColourRow{"RunOfCommasIsOneSeparator", "1,,,2,3", PackRgb(1, 2, 3)},
                      ColourRow{"LeadingCommasSkipped", ",,9,8,7", PackRgb(9, 8, 7)},
                      ColourRow{"MissingBlueIsZero", "10,20", PackRgb(10, 20, 0)},
                      ColourRow{"EmptyIsBlack", "", PackRgb(0, 0, 0)},
                      ColourRow{"NoNumberReadsZero", "red,green,blue", PackRgb(0, 0, 0)},
                      ColourRow{"AFourthFieldIsIgnored", "1,2,3,4", PackRgb(1, 2, 3)}),
    [](const auto& info) { return std::string(info.param.name); });

// Formatting writes plain decimals with no blanks, and parsing the formatted text gives back the
// same colour.
TEST(ColourTextWrite, WritesThreeNumbersSeparatedByCommas) {
    EXPECT_EQ(FormatColourText(PackRgb(255, 0, 128)), "255,0,128");
    EXPECT_EQ(ParseColourText(FormatColourText(PackRgb(1, 2, 3))), PackRgb(1, 2, 3));
}

} // namespace
} // namespace pathwise::tracker
