/*
 * Tests Scroller, which keeps a column and a row position, each clamped to 0 through its range,
 * and turns them into a pixel paint offset by multiplying by the unit sizes. The constructor takes
 * the horizontal and vertical units, then the horizontal and vertical ranges, as the paint-offset
 * and clamping cases show. Scroll codes move only the axis they name: by the line size, by the
 * page size, to a thumb value, or to either end.
 */
#include "window/Messages.h"
#include "window/Scroller.h"

#include <gtest/gtest.h>
#include <string>

namespace pathwise::window {
namespace {

struct ClampRow {
    std::string name;
    int range;
    int target;
    int position;
};

class ScrollerClamping : public testing::TestWithParam<ClampRow> {};

TEST_P(ScrollerClamping, HoldsTheRowToTheRange) {
    // Only the vertical range varies. A range of 0 or below leaves the row at 0 whatever the
    // target.
    Scroller scroller(8, 15, 80, GetParam().range);
    scroller.scrollTo(0, GetParam().target);
    EXPECT_EQ(scroller.y(), GetParam().position);
}

const ClampRow clampRows[] = {
    {"InsideTheRange", 50, 20, 20},
    {"AtTheRangeEnd", 50, 50, 50},
    {"BeyondTheRangeStopsAtItsEnd", 50, 70, 50},
    {"BelowZeroStopsAtZero", 50, -3, 0},
    {"EmptyRangeStaysAtZero", 0, 5, 0},
    {"NegativeRangeScrollsNowhere", -1, 5, 0},
    {"NegativeRangeNeverGoesBelowZero", -1, -5, 0},
};

INSTANTIATE_TEST_SUITE_P(Ranges, ScrollerClamping, testing::ValuesIn(clampRows),
                         [](const auto& info) { return info.param.name; });

struct CodeRow {
    std::string name;
    int code;
    int thumb;
    int position;
};

class ScrollerCodes : public testing::TestWithParam<CodeRow> {};

// Rows 0 ... 50, a page of 7 rows, starting at row 10.
TEST_P(ScrollerCodes, MovesTheVerticalPosition) {
    Scroller scroller(8, 15, 80, 50);
    // The horizontal page comes first and the vertical second, so vertical page codes move 7 rows.
    scroller.setPageSize(10, 7);
    scroller.scrollTo(3, 10);
    scroller.applyScrollCode(ScrollAxis::vertical, GetParam().code, GetParam().thumb);
    EXPECT_EQ(scroller.y(), GetParam().position);
    EXPECT_EQ(scroller.x(), 3);
}

// From row 10 the default line step gives 9 and 11, and a page of 7 gives 3 and 17. Thumbs jump
// straight to their value, still clamped, so 99 gives 50. End-scroll and the unknown code 42 leave
// row 10.
const CodeRow codeRows[] = {
    {"LineUp", SB_LINEUP, 0, 9},
    {"LineDown", SB_LINEDOWN, 0, 11},
    {"PageUp", SB_PAGEUP, 0, 3},
    {"PageDown", SB_PAGEDOWN, 0, 17},
    {"ThumbTrack", SB_THUMBTRACK, 25, 25},
    {"ThumbPosition", SB_THUMBPOSITION, 30, 30},
    {"ThumbBeyondTheRange", SB_THUMBTRACK, 99, 50},
    {"Top", SB_TOP, 0, 0},
    {"Bottom", SB_BOTTOM, 0, 50},
    {"EndScrollLeavesIt", SB_ENDSCROLL, 0, 10},
    {"UnknownCodeLeavesIt", 42, 0, 10},
};

INSTANTIATE_TEST_SUITE_P(Codes, ScrollerCodes, testing::ValuesIn(codeRows),
                         [](const auto& info) { return info.param.name; });

// A page up from row 2 would reach -5, so the row is clamped to 0.
TEST(Scroller, PageUpNearTheTopStopsAtZero) {
    Scroller scroller(8, 15, 80, 50);
    scroller.setPageSize(10, 7);
    scroller.scrollTo(0, 2);
    scroller.applyScrollCode(ScrollAxis::vertical, SB_PAGEUP);
    EXPECT_EQ(scroller.y(), 0);
}

TEST(Scroller, HorizontalCodesMoveTheColumn) {
    Scroller scroller(8, 15, 40, 50);
    scroller.scrollTo(5, 6);
    scroller.applyScrollCode(ScrollAxis::horizontal, SB_LINERIGHT);
    EXPECT_EQ(scroller.x(), 6);
    EXPECT_EQ(scroller.y(), 6);
}

// The second argument is the vertical line, so one line down from 0 reaches row 2.
TEST(Scroller, LineSizeSetsTheLineStep) {
    Scroller scroller(8, 15, 40, 50);
    scroller.setLineSize(4, 2);
    scroller.applyScrollCode(ScrollAxis::vertical, SB_LINEDOWN);
    EXPECT_EQ(scroller.y(), 2);
}

TEST(Scroller, PaintOffsetIsPositionTimesUnit) {
    Scroller scroller(8, 15, 80, 50);
    scroller.scrollTo(3, 4);
    EXPECT_EQ(scroller.paintOffset(), (Point{24, 60}));
}

// Each step adds to the clamped position. The column goes 2 and then 1. The row goes 45, then
// would reach 55, and is held to 50.
TEST(Scroller, ScrollByAddsToThePositionAndClamps) {
    Scroller scroller(8, 15, 80, 50);
    scroller.scrollBy(2, 45);
    scroller.scrollBy(-1, 10);
    EXPECT_EQ(scroller.x(), 1);
    EXPECT_EQ(scroller.y(), 50);
}

// scrollTo returns true only when the position changes. A column of -4 clamps back to 0, so
// nothing moves.
TEST(Scroller, AnswersWhetherThePositionMoved) {
    Scroller scroller(8, 15, 80, 50);
    EXPECT_TRUE(scroller.scrollTo(0, 5));
    EXPECT_FALSE(scroller.scrollTo(0, 5));
    EXPECT_FALSE(scroller.scrollTo(-4, 5));
}

// A vertical range of -1 acts as empty, so the row drops to 0. The column is pulled from 60 to the
// new end, 40.
TEST(Scroller, ShrinkingTheRangePullsThePositionBack) {
    Scroller scroller(8, 15, 80, 50);
    scroller.scrollTo(60, 40);
    scroller.setRange(40, -1);
    EXPECT_EQ(scroller.x(), 40);
    EXPECT_EQ(scroller.y(), 0);
}

// The page is the client size divided by the unit and truncated: 200/8 is 25 and 100/15 is 6. A
// client smaller than one unit still gives a page of 1.
TEST(Scroller, PageSizeIsTheWholeUnitsOfTheClientArea) {
    Scroller scroller(8, 15, 80, 50);
    scroller.setPageSizeFromClient({200, 100});
    EXPECT_EQ(scroller.xPage(), 25);
    EXPECT_EQ(scroller.yPage(), 6);
    scroller.setPageSizeFromClient({3, 0});
    EXPECT_EQ(scroller.xPage(), 1);
    EXPECT_EQ(scroller.yPage(), 1);
}

// New units keep the position in columns and rows; only the pixel offset changes, to (1*8, 2*20).
TEST(Scroller, NewUnitsChangeThePaintOffsetOnly) {
    Scroller scroller(8, 15, 80, 50);
    scroller.scrollTo(1, 2);
    scroller.setUnits(8, 20);
    EXPECT_EQ(scroller.y(), 2);
    EXPECT_EQ(scroller.paintOffset(), (Point{8, 40}));
}

} // namespace
} // namespace pathwise::window
