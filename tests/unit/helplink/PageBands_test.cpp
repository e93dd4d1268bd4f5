// A printed topic's pages: bands no higher than a page that end above the
// line crossing the page's foot.

#include "PageBands.h"

#include <gtest/gtest.h>

namespace pathwise::winhelp {
namespace {

LaidPiece piece(LaidPiece::Kind kind, window::Rect box) {
    LaidPiece made;
    made.kind = kind;
    made.box = box;
    return made;
}

// Lines of text 20 pixels high, one below the other, and a rule beside them
// from top to bottom.
TopicLayout linesOf(int count) {
    TopicLayout layout;
    for (int i = 0; i < count; ++i)
        layout.pieces.push_back(piece(LaidPiece::Kind::text, {0, i * 20, 100, i * 20 + 20}));
    layout.pieces.push_back(piece(LaidPiece::Kind::rule, {110, 0, 111, count * 20}));
    layout.height = count * 20;
    return layout;
}

TEST(PageBandsTest, PagesEndAboveTheLineThatWouldCrossTheirFoot) {
    struct Row {
        const char* name;
        TopicLayout layout;
        int pageHeight;
        std::vector<PageBand> bands;
    };
    TopicLayout tall = linesOf(1);
    tall.pieces.push_back(piece(LaidPiece::Kind::picture, {0, 20, 50, 270}));
    tall.height = 270;
    const Row rows[] = {
        {"FitsOnOnePage", linesOf(3), 100, {{0, 60}}},
        {"EmptyIsOnePage", TopicLayout{}, 100, {{0, 0}}},
        {"LinesAreNotCut", linesOf(10), 90, {{0, 80}, {80, 160}, {160, 200}}},
        {"APictureHigherThanAPageIsCut", tall, 100, {{0, 20}, {20, 120}, {120, 220}, {220, 270}}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(PageBandsOf(row.layout, row.pageHeight), row.bands) << row.name;
}

} // namespace
} // namespace pathwise::winhelp
