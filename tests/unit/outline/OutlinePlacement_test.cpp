/*
 * Checks where PlaceOutline puts the outline window on a 1024 × 768 screen and which menu it names
 * for it. With no help document, the window takes a fixed lower-right area. A help document window
 * moves the outline's left edge to the document's right edge, but a document reaching to 800 is
 * ignored and the default holds. The small menu appears when that leaves a width of 324, and the
 * full one at 325. Cross-reference and go-to modes ignore the help document and each names its own
 * menu.
 */
#include "outline/OutlinePlacement.h"

#include <gtest/gtest.h>

namespace pathwise::tracker {
namespace {

using window::Rect;

// One row holds the screen, the help document's rectangle if one is open, the start modes, then
// the expected rectangle and menu. Rectangles read left, top, right, bottom, so 700 as the left
// edge leaves 1024 − 700 = 324 wide.
struct PlacementCase {
    const char* name;
    Rect screen;
    // std::nullopt means no document window is open, so only the screen decides the rectangle.
    std::optional<Rect> helpDocument;
    // Left default in most rows; the mode rows set exactly one flag with a designated initialiser.
    StartModes modes;
    Rect rect;
    const char* menu;
};

class Placement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, StartsWhereTheUserExpects) {
    // The whole rectangle is compared, not just its left edge, so a change to the fixed top of 419
    // or to the bottom-right corner also fails.
    const auto placed = PlaceOutline(GetParam().screen, GetParam().helpDocument, GetParam().modes);
    EXPECT_EQ(placed.rect, GetParam().rect);
    EXPECT_EQ(placed.menuName, GetParam().menu);
}

// 1024 × 768: x = 583, y = 419, so the window is 441 wide and 349 high.
INSTANTIATE_TEST_SUITE_P(Outline, Placement,
                         ::testing::Values(PlacementCase{"LowerRightCorner",
                                                         {0, 0, 1024, 768},
                                                         std::nullopt,
                                                         {},
                                                         {583, 419, 1024, 768},
                                                         "TrackerMain"},
                                           PlacementCase{"RightOfTheHelpDocument",
                                                         {0, 0, 1024, 768},
                                                         Rect{0, 0, 600, 700},
                                                         {},
                                                         {600, 419, 1024, 768},
                                                         "TrackerMain"},
                                           PlacementCase{"HelpDocumentTooWideIsIgnored",
                                                         {0, 0, 1024, 768},
                                                         Rect{0, 0, 800, 700},
                                                         {},
                                                         {583, 419, 1024, 768},
                                                         "TrackerMain"},
                                           PlacementCase{"Width324GetsTheSmallMenu",
                                                         {0, 0, 1024, 768},
                                                         Rect{0, 0, 700, 700},
                                                         {},
                                                         {700, 419, 1024, 768},
                                                         "TrackerMainSmall"},
                                           PlacementCase{"Width325GetsTheFullMenu",
                                                         {0, 0, 1024, 768},
                                                         Rect{0, 0, 699, 700},
                                                         {},
                                                         {699, 419, 1024, 768},
                                                         "TrackerMain"},
                                           PlacementCase{"CrossReferenceIgnoresTheHelpDocument",
                                                         {0, 0, 1024, 768},
                                                         Rect{0, 0, 600, 700},
                                                         {.CrossRefMode = true},
                                                         {583, 419, 1024, 768},
                                                         "CrossRefMain"},
                                           PlacementCase{"GoTo",
                                                         {0, 0, 1024, 768},
                                                         std::nullopt,
                                                         {.GoToMode = true},
                                                         {583, 419, 1024, 768},
                                                         "JumpTopicMain"}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace pathwise::tracker
