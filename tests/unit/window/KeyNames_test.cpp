/*
 * Checks parseKeyName against a table of key names, each row pairing a text with the KeyEvent it
 * must give, or with no event where parsing must fail. Each row becomes its own test case named
 * after its first field, so a failure shows which spelling broke. An expected event holds a
 * virtual-key code, the held modifiers and the character the key types, which is zero where it
 * types none.
 */
#include "window/KeyNames.h"
#include "window/Messages.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace pathwise::window {
namespace {

// Modifier sets used by the rows; a designated initializer leaves every flag it does not name
// false.
constexpr KeyModifiers none{};
constexpr KeyModifiers ctrl{.control = true};
constexpr KeyModifiers shift{.shift = true};
constexpr KeyModifiers ctrlShift{.control = true, .shift = true};
constexpr KeyModifiers alt{.alt = true};

// name becomes the gtest case name, so it may hold only letters, digits and underscores; text is
// what gets parsed; event is nullopt where parsing must fail.
struct KeyNameRow {
    std::string name;
    std::string text;
    std::optional<KeyEvent> event;
};

class KeyNameParsing : public testing::TestWithParam<KeyNameRow> {};

TEST_P(KeyNameParsing, GivesTheKeyEvent) {
    EXPECT_EQ(parseKeyName(GetParam().text), GetParam().event);
}

// Some rows fix subtle rules: "a" and "A" both name key 'A' and type 'a'; Ctrl+A types 0x01, the
// letter's place in the alphabet; "Ctrl++" is Ctrl with the plus key, and its event also holds
// shift; Alt with a letter types nothing.
const KeyNameRow keyNameRows[] = {
    {"Down", "Down", KeyEvent{VK_DOWN, none, 0}},
    {"CtrlEnterProducesLineFeed", "Ctrl+Enter", KeyEvent{VK_RETURN, ctrl, 0x0A}},
    {"Enter", "Enter", KeyEvent{VK_RETURN, none, 0x0D}},
    {"F1", "F1", KeyEvent{VK_F1, none, 0}},
    {"F12", "F12", KeyEvent{VK_F12, none, 0}},
    {"QuestionMarkIsShiftSlash", "?", KeyEvent{VK_OEM_2, shift, '?'}},
    {"LowerCaseLetter", "a", KeyEvent{'A', none, 'a'}},
    {"UpperCaseLetterNamesTheSameKey", "A", KeyEvent{'A', none, 'a'}},
    {"ShiftLetterTypesACapital", "Shift+A", KeyEvent{'A', shift, 'A'}},
    {"CtrlLetterProducesItsControlCharacter", "Ctrl+A", KeyEvent{'A', ctrl, 0x01}},
    {"BackspaceProducesCtrlHCharacter", "Backspace", KeyEvent{VK_BACK, none, 0x08}},
    {"Tab", "Tab", KeyEvent{VK_TAB, none, 0x09}},
    {"Esc", "Esc", KeyEvent{VK_ESCAPE, none, 0x1B}},
    {"PgUp", "PgUp", KeyEvent{VK_PRIOR, none, 0}},
    {"PgDn", "PgDn", KeyEvent{VK_NEXT, none, 0}},
    {"Home", "Home", KeyEvent{VK_HOME, none, 0}},
    {"End", "End", KeyEvent{VK_END, none, 0}},
    {"Left", "Left", KeyEvent{VK_LEFT, none, 0}},
    {"Right", "Right", KeyEvent{VK_RIGHT, none, 0}},
    {"Up", "Up", KeyEvent{VK_UP, none, 0}},
    {"Insert", "Insert", KeyEvent{VK_INSERT, none, 0}},
    {"Delete", "Delete", KeyEvent{VK_DELETE, none, 0}},
    {"Space", "Space", KeyEvent{VK_SPACE, none, ' '}},
    {"Digit", "1", KeyEvent{'1', none, '1'}},
    {"NamesIgnoreCase", "ctrl+pgdn", KeyEvent{VK_NEXT, ctrl, 0}},
    {"TwoModifiers", "Ctrl+Shift+Left", KeyEvent{VK_LEFT, ctrlShift, 0}},
    {"PlusAfterAModifier", "Ctrl++", KeyEvent{VK_OEM_PLUS, ctrlShift, 0}},
    {"AltLetterProducesNoCharacter", "Alt+F", KeyEvent{'F', alt, 0}},
    {"EmptyText", "", std::nullopt},
    {"ModifierWithoutKey", "Ctrl+", std::nullopt},
    {"UnknownModifier", "Hyper+A", std::nullopt},
    {"UnknownName", "F13", std::nullopt},
};

// The lambda names each case after its row, so every name in the table must be unique.
INSTANTIATE_TEST_SUITE_P(Names, KeyNameParsing, testing::ValuesIn(keyNameRows),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace pathwise::window
