/*
 * Tests converting dialog-unit rectangles to pixels, and looking up controls in a DialogTemplate
 * by id. The parameterised rows pin down the rounding of dialogRectToPixels, and searchDialog
 * builds one template that the later tests read for control kinds, styles, order and group starts.
 */
#include "window/DialogTemplate.h"
#include "window/ListBox.h"

#include <gtest/gtest.h>
#include <string>

namespace pathwise::window {
namespace {

// base holds the dialog base units, rect is left, top, width and height in dialog units, and
// pixels is the expected left, top, right and bottom.
struct UnitRow {
    std::string name;
    DialogBaseUnits base;
    DialogRect rect;
    Rect pixels;
};

class DialogUnitConversion : public testing::TestWithParam<UnitRow> {};

TEST_P(DialogUnitConversion, GivesPixels) {
    EXPECT_EQ(dialogRectToPixels(GetParam().rect, GetParam().base), GetParam().pixels);
}

// Horizontal values scale by base.x/4 and vertical values by base.y/8, with width and height
// converted on their own and then added. With base {7,15} and rect {10,10,1,1}: left 70/4 gives
// 17, top 150/8 gives 18, right 17 plus 7/4 (1) gives 18, and bottom 18 plus 15/8 (1) gives 19.
const UnitRow unitRows[] = {
    {"QuarterWidthAndEighthHeight", {8, 16}, {4, 8, 40, 16}, {8, 16, 88, 48}},
    {"FractionsAreDropped", {7, 15}, {10, 10, 1, 1}, {17, 18, 18, 19}},
    {"OriginStaysAtZero", {6, 13}, {0, 0, 0, 0}, {0, 0, 0, 0}},
};

INSTANTIATE_TEST_SUITE_P(Units, DialogUnitConversion, testing::ValuesIn(unitRows),
                         [](const auto& info) { return info.param.name; });

// A dialog in the shape of a word search: an edit field, a sorted list that
// notifies, and a pair of radio buttons starting a group.
DialogTemplate searchDialog() {
    return {
        .name = "SearchDlg",
        .caption = "Search Dialog",
        .rect = {10, 20, 200, 150},
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
        .font = DialogFont{8, "Helv"},
        .controls =
            {
                {ControlKind::staticText, -1, "&Word to search for:", {6, 4, 80, 8}},
                {ControlKind::edit, 101, "", {6, 14, 80, 12}, WS_CHILD | ES_AUTOHSCROLL},
                {ControlKind::listBox,
                 102,
                 "",
                 {6, 30, 80, 60},
                 WS_CHILD | LBS_SORT | LBS_NOTIFY | WS_VSCROLL},
                {ControlKind::radioButton,
                 111,
                 "&OR Condition",
                 {100, 30, 60, 10},
                 WS_CHILD | WS_GROUP},
                {ControlKind::radioButton, 112, "A&ND Condition", {100, 42, 60, 10}, WS_CHILD},
            },
    };
}

TEST(DialogTemplate, FindsAControlById) {
    const DialogTemplate dialog = searchDialog();
    const ControlTemplate* list = dialog.findControl(102);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->kind, ControlKind::listBox);
    // fromStyle reads LBS_SORT and LBS_NOTIFY into sorted and notify; the other style bits in this
    // control do not appear in the comparison.
    EXPECT_EQ(ListBoxStyle::fromStyle(list->style), (ListBoxStyle{.sorted = true, .notify = true}));
    // An id that no control has gives nullptr rather than an error.
    EXPECT_EQ(dialog.findControl(999), nullptr);
}

TEST(DialogTemplate, ControlsKeepTheirTabOrderAndGroups) {
    const DialogTemplate dialog = searchDialog();
    // The order of controls is the template's order, and WS_GROUP is set on the OR radio only, so
    // that radio starts the group that the AND radio joins.
    ASSERT_EQ(dialog.controls.size(), 5u);
    EXPECT_EQ(dialog.controls[3].id, 111);
    EXPECT_NE(dialog.controls[3].style & WS_GROUP, 0u);
    EXPECT_EQ(dialog.controls[4].style & WS_GROUP, 0u);
}

TEST(DialogTemplate, ControlPlaceConvertsLikeTheDialog) {
    const DialogTemplate dialog = searchDialog();
    // With base {8,16}, rect {6,14,80,12} becomes left 12, top 28, right 12+160 and bottom 28+24.
    const Rect edit = dialogRectToPixels(dialog.findControl(101)->rect, {8, 16});
    EXPECT_EQ(edit, (Rect{12, 28, 172, 52}));
}

} // namespace
} // namespace pathwise::window
