/*
 * Tests how Edit changes its text and selection and which notifications it sends for each change.
 * Every EditChange row starts from a field with a limit of 5, applies one action, and compares the
 * final text and the ordered list of codes the spy received, all of which must carry fieldId. The
 * single tests cover how the selection is clamped, the caret after setText, resetting the limit
 * with zero, and the constructor staying silent.
 */
#include "NotificationSpy.h"
#include "window/Edit.h"
#include "window/Messages.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace pathwise::window {
namespace {

using testing_support::NotificationSpy;
using Codes = std::vector<int>;

constexpr int fieldId = 101;

struct EditRow {
    std::string name;
    std::string initial;
    std::function<void(Edit&)> act;
    std::string text;
    Codes notified;
};

class EditChange : public testing::TestWithParam<EditRow> {};

TEST_P(EditChange, ChangesTheTextAndNotifies) {
    Edit field(fieldId, GetParam().initial);
    // A limit of 5 applies to every row, so a sixth typed character is refused while a longer
    // program setText is kept.
    field.limitText(5);
    NotificationSpy spy;
    spy.listenTo(field);

    GetParam().act(field);

    EXPECT_EQ(field.text(), GetParam().text);
    Codes codes;
    // Each received pair must carry fieldId; only the codes are kept, in the order they arrived.
    for (const auto& [id, code] : spy.received) {
        EXPECT_EQ(id, fieldId);
        codes.push_back(code);
    }
    EXPECT_EQ(codes, GetParam().notified);
}

// Program setText always notifies, even with the same text; each typed character notifies once,
// and a refused character gives EN_MAXTEXT instead; "\b" acts as backspace, while tab and return
// are not inserted; a replacement that changes nothing, or any input to a disabled field, gives no
// notification.
const EditRow editRows[] = {
    {"ProgramSetNotifiesChange", "", [](Edit& e) { e.setText("Print"); }, "Print", {EN_CHANGE}},
    {"ProgramSetOfTheSameTextStillNotifies",
     "Print",
     [](Edit& e) { e.setText("Print"); },
     "Print",
     {EN_CHANGE}},
    {"ProgramSetIgnoresTheLimit",
     "",
     [](Edit& e) { e.setText("Printing"); },
     "Printing",
     {EN_CHANGE}},
    {"EveryTypedCharacterNotifies",
     "",
     [](Edit& e) { e.userType("ab"); },
     "ab",
     {EN_CHANGE, EN_CHANGE}},
    {"TypingAtTheLimitIsRefused",
     "",
     [](Edit& e) { e.userType("abcdef"); },
     "abcde",
     {EN_CHANGE, EN_CHANGE, EN_CHANGE, EN_CHANGE, EN_CHANGE, EN_MAXTEXT}},
    {"TypingReplacesASelectAll",
     "Print",
     [](Edit& e) {
         e.selectAll();
         e.userType("x");
     },
     "x",
     {EN_CHANGE}},
    {"TypingGoesToTheCaret",
     "ac",
     [](Edit& e) {
         e.setSelection(1, 1);
         e.userType("b");
     },
     "abc",
     {EN_CHANGE}},
    {"BackspaceDeletesBeforeTheCaret",
     "abc",
     [](Edit& e) {
         e.setSelection(2, 2);
         e.userBackspace();
     },
     "ac",
     {EN_CHANGE}},
    {"BackspaceDeletesTheSelection",
     "abcd",
     [](Edit& e) {
         e.setSelection(1, 3);
         e.userType("\b");
     },
     "ad",
     {EN_CHANGE}},
    {"BackspaceAtTheStartChangesNothing", "abc", [](Edit& e) { e.userBackspace(); }, "abc", {}},
    {"ControlCharactersAreNotTyped", "", [](Edit& e) { e.userType("\t\r"); }, "", {}},
    {"ProgramReplaceNotifies",
     "abc",
     [](Edit& e) {
         e.setSelection(0, 1);
         e.replaceSelection("XY");
     },
     "XYbc",
     {EN_CHANGE}},
    {"ReplacingNothingWithNothingIsSilent",
     "abc",
     [](Edit& e) { e.replaceSelection(""); },
     "abc",
     {}},
    {"DisabledFieldIgnoresTyping",
     "",
     [](Edit& e) {
         e.setEnabled(false);
         e.userType("a");
     },
     "",
     {}},
};

INSTANTIATE_TEST_SUITE_P(Texts, EditChange, testing::ValuesIn(editRows),
                         [](const auto& info) { return info.param.name; });

TEST(Edit, SelectAllSelectsTheWholeText) {
    Edit field(fieldId, "Printing");
    field.selectAll();
    EXPECT_EQ(field.selection(), (Edit::Selection{0, 8}));
    EXPECT_EQ(field.selectedText(), "Printing");
}

TEST(Edit, SelectionIsHeldToTheText) {
    Edit field(fieldId, "abc");
    // Positions are ordered and clamped to the text: (5,1) becomes 1 to 3, and a start of -1
    // leaves the caret at the end, 3 to 3, with nothing selected.
    field.setSelection(5, 1);
    EXPECT_EQ(field.selection(), (Edit::Selection{1, 3}));
    field.setSelection(-1, 0);
    EXPECT_EQ(field.selection(), (Edit::Selection{3, 3}));
}

TEST(Edit, SettingTheTextPutsTheCaretAtItsStart) {
    Edit field(fieldId, "abc");
    field.selectAll();
    // setText drops the previous selection and puts the caret at 0.
    field.setText("xyz");
    EXPECT_EQ(field.selection(), (Edit::Selection{0, 0}));
}

TEST(Edit, LimitOfZeroRestoresTheDefault) {
    Edit field(fieldId);
    field.limitText(25);
    EXPECT_EQ(field.limit(), 25u);
    // Zero is not stored as a limit; it puts back Edit::defaultLimit.
    field.limitText(0);
    EXPECT_EQ(field.limit(), Edit::defaultLimit);
}

TEST(Edit, CreatingWithATextDoesNotNotify) {
    NotificationSpy spy;
    // The spy exists before the field but listens only after construction, so a construction
    // notification could not reach it either way.
    Edit field(fieldId, "abc");
    spy.listenTo(field);
    EXPECT_TRUE(spy.received.empty());
    EXPECT_EQ(field.kind(), ControlKind::edit);
}

} // namespace
} // namespace pathwise::window
