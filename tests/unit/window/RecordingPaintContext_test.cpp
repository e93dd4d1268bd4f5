/*
 * Checks RecordingPaintContext, a paint context that records each drawing call as a PaintRecord
 * and as a text line from lines() instead of drawing. Text takes the colours and font current when
 * it is drawn, so later changes never alter earlier records. Metrics come from a fixed cell of 8
 * by 16 pixels per character for the default font, scaled by any other font that is set.
 */
#include "window/RecordingPaintContext.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace pathwise::window {
namespace {

using Lines = std::vector<std::string>;

const Color black = Color::rgb(0, 0, 0);
const Color white = Color::rgb(255, 255, 255);
const Color cyan = Color::rgb(0, 255, 255);
const Color red = Color::rgb(255, 0, 0);

TEST(RecordingPaintContext, OpaqueTextLineCarriesBothColours) {
    RecordingPaintContext dc;
    dc.setTextColor(black);
    dc.setBackgroundColor(white);
    dc.drawText({20, 32}, "Overview");
    EXPECT_EQ(dc.lines(), (Lines{R"(text 20 32 "Overview" fg=000000 bg=ffffff)"}));
}

// With no colour calls, the cell is 8 pixels wide per character and one line high: 8 characters
// give 64 by 16.
TEST(RecordingPaintContext, OpaqueTextFillsOnlyTheCellOfItsCharacters) {
    RecordingPaintContext dc;
    dc.drawText({20, 32}, "Overview");
    const PaintRecord& cell = dc.records().at(0);
    EXPECT_EQ(cell.width, 8 * 8);
    EXPECT_EQ(cell.height, 16);
}

TEST(RecordingPaintContext, EachTextKeepsTheColoursItWasDrawnIn) {
    RecordingPaintContext dc;
    dc.setBackgroundColor(cyan);
    dc.drawText({0, 0}, "a");
    dc.setTextColor(red);
    dc.setBackgroundColor(white);
    dc.drawText({0, 15}, "b");
    EXPECT_EQ(dc.lines(), (Lines{R"(text 0 0 "a" fg=000000 bg=00ffff)",
                                 R"(text 0 15 "b" fg=ff0000 bg=ffffff)"}));
}

// Transparent text records only its foreground; a fill records its rectangle and colour, and a
// bitmap its position, size and name.
TEST(RecordingPaintContext, EveryKindOfOperationHasItsLine) {
    RecordingPaintContext dc;
    dc.setTextColor(red);
    dc.drawTransparentText({20, 32}, "Overview");
    dc.fillRect({0, 0, 100, 16}, cyan);
    dc.drawBitmap({10, 32}, {14, 15}, "OpenLevel");
    EXPECT_EQ(dc.lines(), (Lines{
                              R"(transparent-text 20 32 "Overview" fg=ff0000)",
                              R"(fill 0 0 100 16 color=00ffff)",
                              R"(bitmap 10 32 14 15 "OpenLevel")",
                          }));
}

// Quotes and backslashes get a backslash, and the tab becomes \x09, two hex digits.
TEST(RecordingPaintContext, QuotesAndControlCharactersAreEscaped) {
    RecordingPaintContext dc;
    dc.drawText({0, 0}, "say \"hi\"\t\\");
    EXPECT_EQ(dc.lines(), (Lines{R"(text 0 0 "say \"hi\"\x09\\" fg=000000 bg=ffffff)"}));
}

TEST(RecordingPaintContext, MetricsAreFixed) {
    RecordingPaintContext dc;
    EXPECT_EQ(dc.textWidth("abc"), 24);
    EXPECT_EQ(dc.textWidth(""), 0);
    EXPECT_EQ(dc.lineHeight(), 16);
}

// A 30 half-point font scales the 8 by 16 cell by 1.5: 12 per character (36 for three letters), a
// line height of 24 and an ascent of 18. Only a font other than the default adds a font= field to
// the line.
TEST(RecordingPaintContext, AnotherFontScalesTheMetricsAndStandsInTheRecord) {
    RecordingPaintContext dc;
    dc.setFont(TextFont{.family = TextFont::Family::sans,
                        .halfPoints = 30,
                        .bold = true,
                        .underline = TextFont::Underline::dotted});
    EXPECT_EQ(dc.textWidth("abc"), 36);
    EXPECT_EQ(dc.lineHeight(), 24);
    EXPECT_EQ(dc.textAscent(), 18);
    dc.drawTransparentText({8, 70}, "Proof");
    dc.setFont(TextFont{});
    dc.drawTransparentText({8, 94}, "plain");
    EXPECT_EQ(dc.lines(),
              (Lines{R"(transparent-text 8 70 "Proof" fg=000000 font=sans-30-bold-dotted)",
                     R"(transparent-text 8 94 "plain" fg=000000)"}));
}

TEST(RecordingPaintContext, ClearForgetsTheRecording) {
    RecordingPaintContext dc;
    dc.drawText({0, 0}, "x");
    dc.clear();
    EXPECT_TRUE(dc.records().empty());
}

// The system colours are fixed: window white, window text black, highlight 000080 and highlight
// text white.
TEST(RecordingPaintContext, SystemColoursAreTheStandardScheme) {
    const RecordingPaintContext dc;
    EXPECT_EQ(dc.systemColor(SystemColor::window), white);
    EXPECT_EQ(dc.systemColor(SystemColor::windowText), black);
    EXPECT_EQ(dc.systemColor(SystemColor::highlight), Color::rgb(0, 0, 128));
    EXPECT_EQ(dc.systemColor(SystemColor::highlightText), white);
}

// packed holds red in its low byte and blue in its high byte, while formatColor writes red, green
// and blue in that order as hex.
TEST(Color, PacksRedInTheLowByte) {
    const Color color = Color::rgb(0x12, 0x34, 0x56);
    EXPECT_EQ(color.packed, 0x563412u);
    EXPECT_EQ(color.red(), 0x12);
    EXPECT_EQ(color.green(), 0x34);
    EXPECT_EQ(color.blue(), 0x56);
    EXPECT_EQ(formatColor(color), "123456");
}

} // namespace
} // namespace pathwise::window
