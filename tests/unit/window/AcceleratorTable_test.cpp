/*
 * Checks how an accelerator table turns a key event (virtual key, modifiers and the character the
 * key produced) into a command number, or into nothing. trackerKeys builds a sample table that
 * mixes virtual-key entries with control-character entries, and each TranslationRow pairs a named
 * event with the command it must give. The parameterised test runs every row through translate.
 * Two plain tests cover an empty table and the rule that the first of two matching entries wins
 * while both stay stored.
 */
#include "window/AcceleratorTable.h"
#include "window/Messages.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace pathwise::window {
namespace {

constexpr KeyModifiers none{};
// Modifier sets used in the events; an entry with no modifiers given matches only events with none
// held.
constexpr KeyModifiers ctrl{.control = true};
constexpr KeyModifiers shift{.shift = true};
constexpr KeyModifiers ctrlShift{.control = true, .shift = true};
constexpr KeyModifiers alt{.alt = true};

// A part of the tracker's table: named keys and plain letters as virtual-key
// entries, Ctrl with a letter and "?" as character entries.
AcceleratorTable trackerKeys() {
    return {
        Accelerator::virtualKey('Y', 1),
        Accelerator::controlCharacter('Y', 1),
        Accelerator::virtualKey('I', 5),
        Accelerator::controlCharacter('I', 5),
        Accelerator::virtualKey('A', 14),
        Accelerator::controlCharacter('A', 14),
        Accelerator::virtualKey(VK_ESCAPE, 18),
        Accelerator::virtualKey(VK_DOWN, 101),
        Accelerator::virtualKey(VK_UP, 102),
        Accelerator::virtualKey(VK_RETURN, 105),
        Accelerator::virtualKey(VK_RETURN, 108, ctrl),
        Accelerator::virtualKey(VK_UP, 110, ctrl),
        Accelerator::virtualKey(VK_LEFT, 115, ctrl),
        Accelerator::virtualKey(VK_TAB, 117),
        Accelerator::virtualKey(VK_SPACE, 120),
        Accelerator::virtualKey('1', 128),
        Accelerator::character('?', 131),
        Accelerator::virtualKey(VK_F1, 132),
        Accelerator::virtualKey('H', 133),
        Accelerator::controlCharacter('H', 133),
        Accelerator::virtualKey('M', 145),
        Accelerator::controlCharacter('M', 145),
    };
}

struct TranslationRow {
    std::string name;
    KeyEvent event;
    // std::nullopt means the table must give no command for the event.
    std::optional<int> command;
};

class AcceleratorTranslation : public testing::TestWithParam<TranslationRow> {};

TEST_P(AcceleratorTranslation, GivesTheCommandOfTheKey) {
    EXPECT_EQ(trackerKeys().translate(GetParam().event), GetParam().command);
}

const TranslationRow translationRows[] = {
    {"BackspaceGivesTheCtrlHEntry", {VK_BACK, none, 0x08}, 133},
    {"BackspaceWithoutItsCharacterStillGivesCtrlH", {VK_BACK, none, 0}, 133},
    {"CtrlHGivesItsCharacterEntry", {'H', ctrl, 0x08}, 133},
    {"PlainHGivesItsVirtualKeyEntry", {'H', none, 'h'}, 133},
    {"TabFindsItsVirtualKeyEntryBeforeCtrlI", {VK_TAB, none, 0x09}, 117},
    {"CtrlIGivesItsCharacterEntry", {'I', ctrl, 0x09}, 5},
    {"EnterFindsItsVirtualKeyEntryBeforeCtrlM", {VK_RETURN, none, 0x0D}, 105},
    {"CtrlEnterHasItsOwnEntry", {VK_RETURN, ctrl, 0x0A}, 108},
    {"CtrlMGivesItsCharacterEntry", {'M', ctrl, 0x0D}, 145},
    {"QuestionMarkMatchesItsCharacter", {VK_OEM_2, shift, '?'}, 131},
    {"SlashIsNotAQuestionMark", {VK_OEM_2, none, '/'}, std::nullopt},
    {"LetterWithoutCtrl", {'A', none, 'a'}, 14},
    {"LetterWithCtrl", {'A', ctrl, 0x01}, 14},
    {"CtrlShiftLetterStillProducesTheControlCharacter", {'A', ctrlShift, 0x01}, 14},
    {"ShiftedLetterMatchesNoPlainLetterEntry", {'A', shift, 'A'}, std::nullopt},
    {"LetterWithoutEntry", {'B', none, 'b'}, std::nullopt},
    {"CtrlWithLetterWithoutEntry", {'B', ctrl, 0x02}, std::nullopt},
    {"PlainUp", {VK_UP, none, 0}, 102},
    {"CtrlUpTakesTheCtrlEntry", {VK_UP, ctrl, 0}, 110},
    {"ShiftDownMatchesNoEntry", {VK_DOWN, shift, 0}, std::nullopt},
    {"CtrlLeft", {VK_LEFT, ctrl, 0}, 115},
    {"PlainLeftHasNoEntryHere", {VK_LEFT, none, 0}, std::nullopt},
    {"FunctionKey", {VK_F1, none, 0}, 132},
    {"Digit", {'1', none, '1'}, 128},
    {"SpaceByItsVirtualKey", {VK_SPACE, none, ' '}, 120},
    {"Escape", {VK_ESCAPE, none, 0x1B}, 18},
    {"AltLetterMatchesNeitherKind", {'Y', alt, 0}, std::nullopt},
};

// Each instance is named after its row, so a failure names the key rule that broke.
INSTANTIATE_TEST_SUITE_P(Tracker, AcceleratorTranslation, testing::ValuesIn(translationRows),
                         [](const auto& info) { return info.param.name; });

TEST(AcceleratorTable, EmptyTableTranslatesNothing) {
    EXPECT_EQ(AcceleratorTable{}.translate({VK_RETURN, none, 0x0D}), std::nullopt);
}

TEST(AcceleratorTable, FirstMatchingEntryWins) {
    // Both entries are for F1 with no modifiers, so 1 must be chosen only by its earlier place;
    // add appends and does not replace, as the size of 2 shows.
    AcceleratorTable table{Accelerator::virtualKey(VK_F1, 1)};
    table.add(Accelerator::virtualKey(VK_F1, 2));
    EXPECT_EQ(table.translate({VK_F1, none, 0}), 1);
    EXPECT_EQ(table.entries().size(), 2u);
}

} // namespace
} // namespace pathwise::window
