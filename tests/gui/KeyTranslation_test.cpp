// Qt keys as the framework's key events: virtual key, modifiers, character.

#include "qt/KeyTranslation.h"
#include "window/Messages.h"

#include <gtest/gtest.h>

namespace pathwise::qt {
namespace {

using namespace pathwise::window;

struct Row {
    const char* name;
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    KeyEvent expected;
};

class KeyTranslationTest : public ::testing::TestWithParam<Row> {};

TEST_P(KeyTranslationTest, TheKeyBecomesItsEvent) {
    const Row& row = GetParam();
    EXPECT_EQ(translateKey(row.qtKey, row.modifiers, QString::fromLatin1(row.text)), row.expected);
}

constexpr KeyModifiers none{};
constexpr KeyModifiers ctrl{.control = true};
constexpr KeyModifiers shift{.shift = true};
constexpr KeyModifiers alt{.alt = true};

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTranslationTest,
    ::testing::Values(
        Row{"Backspace", Qt::Key_Backspace, Qt::NoModifier, "\b", {VK_BACK, none, 0x08}},
        Row{"Tab", Qt::Key_Tab, Qt::NoModifier, "\t", {VK_TAB, none, 0x09}},
        Row{"ShiftTab", Qt::Key_Backtab, Qt::ShiftModifier, "", {VK_TAB, shift, 0x09}},
        Row{"Enter", Qt::Key_Return, Qt::NoModifier, "\r", {VK_RETURN, none, 0x0D}},
        Row{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, "\r", {VK_RETURN, none, 0x0D}},
        Row{"Escape", Qt::Key_Escape, Qt::NoModifier, "\x1b", {VK_ESCAPE, none, 0x1B}},
        Row{"SmallA", Qt::Key_A, Qt::NoModifier, "a", {'A', none, 'a'}},
        Row{"CapitalA", Qt::Key_A, Qt::ShiftModifier, "A", {'A', shift, 'A'}},
        Row{"CtrlF", Qt::Key_F, Qt::ControlModifier, "\x06", {'F', ctrl, 0x06}},
        Row{"AltF", Qt::Key_F, Qt::AltModifier, "f", {'F', alt, 0}},
        Row{"Digit", Qt::Key_1, Qt::NoModifier, "1", {'1', none, '1'}},
        Row{"ShiftedDigit", Qt::Key_Exclam, Qt::ShiftModifier, "!", {'1', shift, '!'}},
        Row{"Question", Qt::Key_Question, Qt::ShiftModifier, "?", {VK_OEM_2, shift, '?'}},
        Row{"LessThan", Qt::Key_Less, Qt::ShiftModifier, "<", {VK_OEM_COMMA, shift, '<'}},
        Row{"Space", Qt::Key_Space, Qt::NoModifier, " ", {VK_SPACE, none, ' '}},
        Row{"F1", Qt::Key_F1, Qt::NoModifier, "", {VK_F1, none, 0}},
        Row{"PageDown", Qt::Key_PageDown, Qt::NoModifier, "", {VK_NEXT, none, 0}},
        Row{"Delete", Qt::Key_Delete, Qt::NoModifier, "\x7f", {VK_DELETE, none, 0}},
        Row{"UpWithCtrl", Qt::Key_Up, Qt::ControlModifier, "", {VK_UP, ctrl, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeyTranslation, KeysWithoutAVirtualKeyAreLeftOut) {
    EXPECT_FALSE(translateKey(Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("é")));
    EXPECT_FALSE(translateKey(Qt::Key_CapsLock, Qt::NoModifier, QString()));
}

} // namespace
} // namespace pathwise::qt
