/*
 * Tests how a Button's mark and BN_CLICKED notification respond to user clicks and to program
 * changes, and how RadioGroup ties buttons together. The parameterised ButtonClick suite gives one
 * row per ButtonKind and starting mark, performs one userClick, and compares the resulting mark
 * and the notifications a NotificationSpy collected with that row. The remaining tests cover
 * setChecked, disabled buttons, auto radios clearing the other members of their group, checkOnly,
 * moving a button to another group, and destroying a member or a group in either order.
 */
#include "NotificationSpy.h"
#include "window/Button.h"
#include "window/Messages.h"
#include "window/RadioGroup.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace pathwise::window {
namespace {

using testing_support::NotificationSpy;
using Notifications = std::vector<NotificationSpy::Notification>;

// The id every expected BN_CLICKED pair carries, since each parameterised row builds its button
// with it.
constexpr int buttonId = 111;

// name becomes the test name suffix, so it must stay a valid gtest identifier; markBefore is
// applied with setChecked, and markAfter and notifies are the expected results of one user click.
struct ClickRow {
    std::string name;
    ButtonKind kind;
    bool markBefore;
    bool markAfter;
    bool notifies;
};

class ButtonClick : public testing::TestWithParam<ClickRow> {};

TEST_P(ButtonClick, SetsTheMarkByItsKindAndNotifies) {
    Button button(buttonId, GetParam().kind, "&OR Condition");
    // The start mark is set before the spy listens, so only what the click causes can reach the
    // spy.
    button.setChecked(GetParam().markBefore);
    NotificationSpy spy;
    spy.listenTo(button);

    button.userClick();

    EXPECT_EQ(button.checked(), GetParam().markAfter);
    // A row that notifies expects exactly one (buttonId, BN_CLICKED) pair and no other
    // notification.
    const Notifications expected =
        GetParam().notifies ? Notifications{{buttonId, BN_CLICKED}} : Notifications{};
    EXPECT_EQ(spy.received, expected);
}

// Plain check boxes and plain radios keep whatever mark they had, an auto check box toggles it, an
// auto radio only sets it and never clears its own mark, and the group box is the one kind here
// that stays silent.
const ClickRow clickRows[] = {
    {"PushButtonNotifies", ButtonKind::push, false, false, true},
    {"DefaultPushButtonNotifies", ButtonKind::defaultPush, false, false, true},
    {"PlainCheckBoxLeavesItsMarkOff", ButtonKind::checkBox, false, false, true},
    {"PlainCheckBoxLeavesItsMarkOn", ButtonKind::checkBox, true, true, true},
    {"AutoCheckBoxSetsItsMark", ButtonKind::autoCheckBox, false, true, true},
    {"AutoCheckBoxClearsItsMark", ButtonKind::autoCheckBox, true, false, true},
    {"PlainRadioLeavesItsMarkOff", ButtonKind::radio, false, false, true},
    {"PlainRadioLeavesItsMarkOn", ButtonKind::radio, true, true, true},
    {"AutoRadioSetsItsMark", ButtonKind::autoRadio, false, true, true},
    {"AutoRadioKeepsItsMark", ButtonKind::autoRadio, true, true, true},
    {"GroupBoxIsSilent", ButtonKind::groupBox, false, false, false},
};

// The lambda names each instance after its row, for example
// Kinds/ButtonClick.AutoRadioSetsItsMark.
INSTANTIATE_TEST_SUITE_P(Kinds, ButtonClick, testing::ValuesIn(clickRows),
                         [](const auto& info) { return info.param.name; });

// setChecked is a program change: neither setting nor clearing the mark produces a notification.
TEST(Button, ProgramChangesOfTheMarkNeverNotify) {
    Button box(106, ButtonKind::radio);
    NotificationSpy spy;
    spy.listenTo(box);
    box.setChecked(true);
    box.setChecked(false);
    EXPECT_TRUE(spy.received.empty());
}

// Push kinds ignore setChecked(true), and a default push button reports itself as
// ControlKind::defaultPushButton.
TEST(Button, PushButtonsCarryNoMark) {
    Button ok(IDOK, ButtonKind::defaultPush, "&OK");
    ok.setChecked(true);
    EXPECT_FALSE(ok.checked());
    EXPECT_EQ(ok.kind(), ControlKind::defaultPushButton);
}

// A disabled auto check box neither toggles its mark nor notifies on a click.
TEST(Button, DisabledButtonIgnoresClicks) {
    Button button(buttonId, ButtonKind::autoCheckBox);
    NotificationSpy spy;
    spy.listenTo(button);
    button.setEnabled(false);
    button.userClick();
    EXPECT_FALSE(button.checked());
    EXPECT_TRUE(spy.received.empty());
}

// second starts marked; clicking third moves the mark to it, and only the clicked button notifies,
// not the one whose mark was cleared.
TEST(RadioGroup, AutoRadioClearsTheOthersOfItsGroup) {
    Button first(1, ButtonKind::autoRadio);
    Button second(2, ButtonKind::autoRadio);
    Button third(3, ButtonKind::autoRadio);
    RadioGroup group{first, second, third};
    second.setChecked(true);
    NotificationSpy spy;
    for (Button* b : {&first, &second, &third}) {
        spy.listenTo(*b);
    }

    third.userClick();

    EXPECT_FALSE(first.checked());
    EXPECT_FALSE(second.checked());
    EXPECT_TRUE(third.checked());
    EXPECT_EQ(spy.received, (Notifications{{3, BN_CLICKED}}));
}

// A plain radio click inside a group changes no mark, so orChoice keeps its mark and andChoice
// stays clear.
TEST(RadioGroup, PlainRadioInAGroupLeavesEveryMark) {
    Button orChoice(111, ButtonKind::radio);
    Button andChoice(112, ButtonKind::radio);
    RadioGroup group{orChoice, andChoice};
    orChoice.setChecked(true);
    andChoice.userClick();
    EXPECT_TRUE(orChoice.checked());
    EXPECT_FALSE(andChoice.checked());
}

// An auto radio's click clears plain radios that share its group but leaves check boxes in the
// same group marked.
TEST(RadioGroup, AutoRadioClearsPlainRadiosButNotCheckBoxes) {
    Button plain(1, ButtonKind::radio);
    Button box(2, ButtonKind::autoCheckBox);
    Button automatic(3, ButtonKind::autoRadio);
    RadioGroup group{plain, box, automatic};
    plain.setChecked(true);
    box.setChecked(true);
    automatic.userClick();
    EXPECT_FALSE(plain.checked());
    EXPECT_TRUE(box.checked());
    EXPECT_TRUE(automatic.checked());
}

// checkOnly marks the given member and clears the others without any notification, like
// setChecked.
TEST(RadioGroup, CheckOnlyIsAProgramChange) {
    Button orChoice(111, ButtonKind::radio);
    Button andChoice(112, ButtonKind::radio);
    RadioGroup group{orChoice, andChoice};
    NotificationSpy spy;
    spy.listenTo(orChoice);
    spy.listenTo(andChoice);
    orChoice.setChecked(true);
    group.checkOnly(andChoice);
    EXPECT_FALSE(orChoice.checked());
    EXPECT_TRUE(andChoice.checked());
    EXPECT_TRUE(spy.received.empty());
}

// Adding b to right takes it out of left, leaving left with only a, so clicking b afterwards no
// longer clears a.
TEST(RadioGroup, ButtonMovesToItsNewGroup) {
    Button a(1, ButtonKind::autoRadio);
    Button b(2, ButtonKind::autoRadio);
    RadioGroup left{a, b};
    RadioGroup right;
    right.add(b);
    EXPECT_EQ(b.group(), &right);
    EXPECT_EQ(left.members().size(), 1u);
    a.setChecked(true);
    b.userClick();
    EXPECT_TRUE(a.checked());
}

// Destroying a member removes it from its group, and destroying the group resets the remaining
// member's group() to nullptr, after which the auto radio still sets its own mark on a click.
TEST(RadioGroup, GroupAndButtonsLetGoWhicheverGoesFirst) {
    Button stays(1, ButtonKind::autoRadio);
    {
        auto leaves = std::make_unique<Button>(2, ButtonKind::autoRadio);
        RadioGroup group{stays, *leaves};
        leaves.reset();
        EXPECT_EQ(group.members().size(), 1u);
    }
    EXPECT_EQ(stays.group(), nullptr);
    stays.userClick();
    EXPECT_TRUE(stays.checked());
}

} // namespace
} // namespace pathwise::window
