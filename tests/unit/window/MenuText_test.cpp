/*
 * Checks that each menu text yields three things. The label drops the mnemonic marker and turns
 * "&&" into one "&". The hint is everything after the first tab, spaces included. The mnemonic is
 * the character after a single "&" before the tab, in its own case, so an "&" inside the hint
 * gives no mnemonic.
 */
#include "window/MenuText.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace pathwise::window {
namespace {

struct MenuTextRow {
    std::string name;
    std::string text;
    std::string label;
    std::string hint;
    std::optional<char> mnemonic;
};

class MenuTextReading : public testing::TestWithParam<MenuTextRow> {};

TEST_P(MenuTextReading, SplitsLabelHintAndMnemonic) {
    EXPECT_EQ(menuLabel(GetParam().text), GetParam().label);
    EXPECT_EQ(shortcutHint(GetParam().text), GetParam().hint);
    EXPECT_EQ(mnemonic(GetParam().text), GetParam().mnemonic);
}

const MenuTextRow menuTextRows[] = {
    {"HintAfterTheTab", "&Keep Focus \t(Ctrl-F)", "Keep Focus ", "(Ctrl-F)", 'K'},
    {"HintKeepsItsSpaces", "E&xpand Level   \t(Ctrl-X)     =>", "Expand Level   ",
     "(Ctrl-X)     =>", 'x'},
    {"NoMnemonicNoHint", "<=", "<=", "", std::nullopt},
    {"DoubledAmpersandIsAPlainOne", "Fish && &Chips", "Fish & Chips", "", 'C'},
    {"MnemonicInTheHintDoesNotCount", "About\t&X", "About", "&X", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Texts, MenuTextReading, testing::ValuesIn(menuTextRows),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace pathwise::window
