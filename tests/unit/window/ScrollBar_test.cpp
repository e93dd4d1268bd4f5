/*
 * Tests that a ScrollBar turns a user scroll into one ScrollEvent for its sink, tagged with the
 * bar's id and the message for its axis, while the bar's own position stays put, and that the
 * position is held inside the range. Each case sets the range and position first, then installs a
 * sink that records events, then calls userScroll. The recorded list must match exactly, so an
 * extra or a missing event fails.
 */
#include "window/ScrollBar.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace pathwise::window {
namespace {

// Id given to the bar; it comes back as the first field of every expected event.
constexpr int indentBar = 201;

struct ScrollRow {
    std::string name;
    int code;
    int thumb;
    ScrollEvent event;
};

class ScrollBarUserScroll : public testing::TestWithParam<ScrollRow> {};

// A bar for the values 12 ... 40, standing at 15.
TEST_P(ScrollBarUserScroll, ReportsTheScrollAndStaysWhereItIs) {
    ScrollBar bar(indentBar, ScrollAxis::horizontal);
    bar.setRange(12, 40);
    bar.setPosition(15);
    std::vector<ScrollEvent> events;
    bar.setScrollSink([&events](const ScrollEvent& event) { events.push_back(event); });

    bar.userScroll(GetParam().code, GetParam().thumb);

    EXPECT_EQ(events, std::vector<ScrollEvent>{GetParam().event});
    EXPECT_EQ(bar.position(), 15);
}

// The last field carries a value only for the thumb codes, and that value is clamped: thumb 3 in
// the range 12 to 40 is reported as 12. Line, page and top codes report 0.
const ScrollRow scrollRows[] = {
    {"LineRightCarriesNoPosition", SB_LINERIGHT, 0, {indentBar, WM_HSCROLL, SB_LINERIGHT, 0}},
    {"PageLeft", SB_PAGELEFT, 0, {indentBar, WM_HSCROLL, SB_PAGELEFT, 0}},
    {"ThumbTrackCarriesTheThumb", SB_THUMBTRACK, 30, {indentBar, WM_HSCROLL, SB_THUMBTRACK, 30}},
    {"ThumbIsHeldToTheRange", SB_THUMBPOSITION, 3, {indentBar, WM_HSCROLL, SB_THUMBPOSITION, 12}},
    {"ToTheStart", SB_TOP, 0, {indentBar, WM_HSCROLL, SB_TOP, 0}},
};

INSTANTIATE_TEST_SUITE_P(Codes, ScrollBarUserScroll, testing::ValuesIn(scrollRows),
                         [](const auto& info) { return info.param.name; });

// The vertical axis reports WM_VSCROLL, and userScroll called without a thumb reports 0.
TEST(ScrollBar, VerticalBarReportsVerticalScrolls) {
    ScrollBar bar(7, ScrollAxis::vertical);
    bar.setRange(0, 10);
    std::vector<ScrollEvent> events;
    bar.setScrollSink([&events](const ScrollEvent& event) { events.push_back(event); });
    bar.userScroll(SB_LINEDOWN);
    EXPECT_EQ(events, (std::vector<ScrollEvent>{{7, WM_VSCROLL, SB_LINEDOWN, 0}}));
}

// setPosition returns the position held before the call (0, then 40) and clamps the new one: 55 in
// 0 to 40 gives 40, and -1 gives 0. Narrowing the range to 12 to 20 pulls 30 down to 20. A fresh
// bar has maximum 0.
TEST(ScrollBar, PositionIsHeldToTheRange) {
    ScrollBar bar(indentBar, ScrollAxis::horizontal);
    EXPECT_EQ(bar.maximum(), 0);
    bar.setRange(0, 40);
    EXPECT_EQ(bar.setPosition(55), 0);
    EXPECT_EQ(bar.position(), 40);
    EXPECT_EQ(bar.setPosition(-1), 40);
    EXPECT_EQ(bar.position(), 0);
    bar.setPosition(30);
    bar.setRange(12, 20);
    EXPECT_EQ(bar.position(), 20);
}

// A disabled bar calls no sink at all.
TEST(ScrollBar, DisabledBarReportsNothing) {
    ScrollBar bar(indentBar, ScrollAxis::horizontal);
    bool reported = false;
    bar.setScrollSink([&reported](const ScrollEvent&) { reported = true; });
    bar.setEnabled(false);
    bar.userScroll(SB_LINEUP);
    EXPECT_FALSE(reported);
}

} // namespace
} // namespace pathwise::window
