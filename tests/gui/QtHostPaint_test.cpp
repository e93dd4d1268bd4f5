// What the Qt host paints: the window's paint code drawn on the client area,
// read back as pixels at the places the recording paint context reports.

#include "GuiFixture.h"
#include "TempDir.h"
#include "qt/ClientArea.h"
#include "window/RecordingPaintContext.h"

#include <QFontMetrics>
#include <QImage>
#include <cstdlib>

namespace pathwise::qt {
namespace {

using namespace pathwise::window;

constexpr Color kRed = Color::rgb(200, 0, 0);
constexpr Color kGreen = Color::rgb(0, 140, 0);
constexpr Color kBlue = Color::rgb(0, 0, 200);
constexpr Color kYellow = Color::rgb(255, 255, 0);
constexpr Color kWhite = Color::rgb(255, 255, 255);

// Sums the absolute channel differences and requires the total to be under 90; for example, (180,
// 20, 0) against kRed (200, 0, 0) gives 20 + 20 + 0 = 40 and counts as near.
bool near(QRgb pixel, Color color) {
    return std::abs(qRed(pixel) - color.red()) + std::abs(qGreen(pixel) - color.green()) +
               std::abs(qBlue(pixel) - color.blue()) <
           90;
}

// QRect's right and bottom are inclusive, so QRect(40, 40, 12, 12) scans x and y from 40 to 51;
// pixels outside the image fail valid() and are not counted.
int pixelsNear(const QImage& image, const QRect& area, Color color) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.valid(x, y) && near(image.pixel(x, y), color) ? 1 : 0;
    return count;
}

// Draws three rows 24 pixels apart at y 10, 34 and 58, only the middle one on yellow, then
// transparent text at y 90 that has no background of its own.
void paintRows(PaintContext& context) {
    const Color colors[] = {kRed, kGreen, kBlue};
    for (int row = 0; row < 3; ++row) {
        context.setTextColor(colors[row]);
        context.setBackgroundColor(row == 1 ? kYellow : kWhite);
        context.drawText({10, 10 + row * 24}, row == 1 ? "Selected topic" : "Plain topic");
    }
    context.setTextColor(kBlue);
    context.drawTransparentText({10, 90}, "Over the fill");
}

class QtHostPaintTest : public GuiTest {
protected:
    // The painter is set before invalidate and settle, so the first grab already holds the rows.
    std::unique_ptr<JournalWindow> window_ = [this] {
        auto window = makeWindow(mainSpec());
        window->painter = paintRows;
        window->invalidate();
        settle();
        return window;
    }();

    QImage picture() { return frameOf(*window_).clientArea().grab().toImage(); }
    // The cell starts at the recorded position and is as wide as the text's advance and as tall as
    // a line in the client area's font.
    QRect cellOf(const PaintRecord& record) {
        const QFontMetrics metrics(frameOf(*window_).clientArea().font());
        return {record.x, record.y, metrics.horizontalAdvance(QString::fromStdString(record.text)),
                metrics.height()};
    }
};

TEST_F(QtHostPaintTest, TextIsDrawnInItsColourWhereThePaintCodePutIt) {
    RecordingPaintContext recording;
    // Painting into a recording context yields the positions, texts and colours that are then
    // looked for in the grabbed pixels.
    window_->paint(recording, window_->clientRect());
    const QImage image = picture();
    for (const PaintRecord& record : recording.records()) {
        SCOPED_TRACE(record.text);
        // Glyph strokes cover only part of a cell, so a floor of 10 pixels is asked for rather
        // than a full cell.
        EXPECT_GE(pixelsNear(image, cellOf(record), record.foreground), 10);
    }
}

TEST_F(QtHostPaintTest, OpaqueTextFillsItsCellOnlyWithTheBackground) {
    RecordingPaintContext recording;
    window_->paint(recording, window_->clientRect());
    // Record 1 is the middle row, "Selected topic", drawn on yellow.
    const PaintRecord& selected = recording.records().at(1);
    const QRect cell = cellOf(selected);
    const QImage image = picture();
    EXPECT_TRUE(near(image.pixel(cell.topLeft()), kYellow));
    EXPECT_TRUE(near(image.pixel(cell.bottomRight()), kYellow));
    // Three pixels to the right of the cell lie outside it and must still show the white of the
    // other rows' background.
    EXPECT_TRUE(near(image.pixel(cell.right() + 3, cell.center().y()), kWhite));
}

TEST_F(QtHostPaintTest, ABitmapIsDrawnByNameAndAMissingOneDrawsNothing) {
    QImage red(12, 12, QImage::Format_RGB32);
    red.fill(QColor(255, 0, 0));
    host().bitmaps().add("RedBox", red);
    window_->painter = [](PaintContext& context) {
        context.drawBitmap({40, 40}, {10, 10}, "RedBox");
        context.drawBitmap({80, 40}, {10, 10}, "NoSuchBitmap");
    };
    const QImage image = picture();
    // The 12 × 12 bitmap is drawn at size {10, 10}, so exactly 10 × 10 = 100 of the 144 pixels
    // scanned are red.
    EXPECT_EQ(pixelsNear(image, QRect(40, 40, 12, 12), Color::rgb(255, 0, 0)), 100);
    // The unknown name leaves all 100 pixels of its place white.
    EXPECT_EQ(pixelsNear(image, QRect(80, 40, 10, 10), kWhite), 100);
}

TEST_F(QtHostPaintTest, AnotherFontIsMeasuredAndDrawnInItsOwnSize) {
    int standardWidth = 0;
    int largeWidth = 0;
    int largeHeight = 0;
    window_->painter = [&](PaintContext& context) {
        standardWidth = context.textWidth("Ovenbird");
        context.setFont(TextFont{.family = TextFont::Family::sans, .halfPoints = 40, .bold = true});
        largeWidth = context.textWidth("Ovenbird");
        largeHeight = context.lineHeight();
        context.setTextColor(kBlue);
        context.drawTransparentText({10, 10}, "Ovenbird");
        // The default font is set back so that painting after this call is not drawn in the large
        // font.
        context.setFont(TextFont{});
    };
    const QImage image = picture();
    EXPECT_GT(largeWidth, standardWidth);
    EXPECT_GE(largeHeight, 20);
    EXPECT_GT(pixelsNear(image, QRect(10, 10, largeWidth, largeHeight), kBlue), 100);
}

TEST_F(QtHostPaintTest, ADottedUnderlineRunsUnderTheText) {
    int width = 0;
    int height = 0;
    int ascent = 0;
    // The painter stores width, height and ascent by reference while it paints, and the rectangle
    // below reads them after settle, so it uses the values from this paint.
    const auto draw = [&](TextFont::Underline underline) {
        window_->painter = [&, underline](PaintContext& context) {
            context.setFont(TextFont{.underline = underline});
            context.setTextColor(kGreen);
            context.drawTransparentText({10, 10}, "load");
            width = context.textWidth("load");
            height = context.lineHeight();
            ascent = context.textAscent();
        };
        window_->invalidate();
        settle();
        // Below the base line: only the line, as the word has no descenders.
        return pixelsNear(picture(), QRect(10, 10 + ascent + 1, width, height - ascent - 1),
                          kGreen);
    };
    // Without an underline nothing green lies below the base line.
    EXPECT_EQ(draw(TextFont::Underline::none), 0);
    const int dots = draw(TextFont::Underline::dotted);
    // A dotted line colours part of its run but not all of it; for a width of 28 the count must
    // lie between 7 and 27.
    EXPECT_GT(dots, width / 4);
    EXPECT_LT(dots, width);
}

TEST_F(QtHostPaintTest, APictureFileIsDrawnByTheNameItWasAddedUnder) {
    pathwise::testing::TempDir dir;
    QImage blue(16, 8, QImage::Format_RGB32);
    blue.fill(QColor(0, 0, 200));
    // The file must exist on disk before addPicture is given its path, so a failed save stops the
    // test.
    ASSERT_TRUE(blue.save(QString::fromStdString((dir / "b.png").string())));
    host().addPicture("picture:b", dir / "b.png");
    window_->painter = [](PaintContext& context) {
        context.drawBitmap({30, 30}, {16, 8}, "picture:b");
    };
    // The 16 × 8 picture covers 128 pixels, and every one must be blue.
    EXPECT_EQ(pixelsNear(picture(), QRect(30, 30, 16, 8), kBlue), 128);
}

TEST_F(QtHostPaintTest, AFillCoversItsRectangle) {
    window_->painter = [](PaintContext& context) { context.fillRect({5, 5, 25, 15}, kGreen); };
    // The Rect {5, 5, 25, 15} gives left, top, right and bottom, so it covers 20 × 10 = 200 pixels
    // starting at (5, 5).
    EXPECT_EQ(pixelsNear(picture(), QRect(5, 5, 20, 10), kGreen), 200);
}

} // namespace
} // namespace pathwise::qt
