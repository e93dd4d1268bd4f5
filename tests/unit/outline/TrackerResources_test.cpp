// The tracker's resources as the user meets them: which key gives which
// command, and how the menus of the modes differ.

#include "TrackerCommands.h"
#include "resources/NodeBitmaps.h"
#include "resources/TrackerAccelerators.h"
#include "resources/TrackerDialogs.h"
#include "resources/TrackerMenus.h"
#include "window/KeyNames.h"
#include "window/MenuText.h"

#include <gtest/gtest.h>

namespace pathwise::tracker {
namespace {

struct KeyCase {
    const char* key;
    int command; // 0: no command
};

class AcceleratorKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(AcceleratorKeys, GiveTheirCommand) {
    const auto table = loadAccelerators("ACCELERATORS_1");
    ASSERT_TRUE(table);
    const auto event = window::parseKeyName(GetParam().key);
    ASSERT_TRUE(event) << GetParam().key;
    EXPECT_EQ(table->translate(*event).value_or(0), GetParam().command) << GetParam().key;
}

INSTANTIATE_TEST_SUITE_P(
    Tracker, AcceleratorKeys,
    ::testing::Values(KeyCase{"Backspace", 133}, KeyCase{"Ctrl+H", 133}, KeyCase{"H", 133},
                      KeyCase{"Tab", 117}, KeyCase{"Enter", 105}, KeyCase{"Ctrl+Enter", 108},
                      KeyCase{"?", 131}, KeyCase{"F1", 132}, KeyCase{"Y", 1}, KeyCase{"Ctrl+Y", 1},
                      KeyCase{"Ctrl+Left", 115}, KeyCase{"U", 115}, KeyCase{"Left", 106},
                      KeyCase{"Ctrl+Home", 109}, KeyCase{"Home", 109}, KeyCase{"1", 128},
                      KeyCase{"Esc", 18}, KeyCase{"Insert", 21}, KeyCase{"Delete", 19},
                      KeyCase{"Shift+Down", 0}, KeyCase{"Ctrl+Z", 0}, KeyCase{"Z", 2}),
    [](const auto& info) {
        std::string name;
        for (char c : std::string(info.param.key))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

std::vector<std::string> popupTitles(const window::Menu& menu) {
    std::vector<std::string> titles;
    for (const auto& item : menu.items())
        titles.push_back(item.text);
    return titles;
}

TEST(TrackerMenus, EveryMenuHasFileFirstAndDisplaySecond) {
    for (const char* name : {"TrackerMain", "TrackerMainSmall", "CrossRefMain", "JumpTopicMain"}) {
        const auto menu = loadMenu(name);
        ASSERT_TRUE(menu) << name;
        EXPECT_EQ(menu->items()[0].text, "&File") << name;
        EXPECT_EQ(menu->items()[1].text, "&Display") << name;
        EXPECT_TRUE(menu->items().back().rightAligned)
            << name << ": the help popup sits at the right";
    }
    EXPECT_FALSE(loadMenu("NoSuchMenu"));
}

TEST(TrackerMenus, TheSmallMenuHasShorterTitlesAndNoLastSeparator) {
    const auto full = loadMenu("TrackerMain");
    const auto small = loadMenu("TrackerMainSmall");
    EXPECT_EQ(popupTitles(*full), (std::vector<std::string>{"&File", "&Display", "&Search",
                                                            "<=", "&I", "=>", "&Help"}));
    EXPECT_EQ(popupTitles(*small),
              (std::vector<std::string>{"&File", "&Display", "&S", "<=", "&I", "=>", "&?"}));
    EXPECT_EQ(full->items()[0].popup.items().back().kind, window::MenuItemKind::separator);
    EXPECT_EQ(small->items()[0].popup.items().back().command, 4);
}

TEST(TrackerMenus, OnlyTheCrossReferenceMenuAddsTopicsAndTicksTopMost) {
    const auto crossRef = loadMenu("CrossRefMain");
    const auto goTo = loadMenu("JumpTopicMain");
    EXPECT_TRUE(crossRef->contains(cmd::AddTopic));
    EXPECT_FALSE(goTo->contains(cmd::AddTopic));
    EXPECT_TRUE(crossRef->itemState(cmd::TopMost)->checked);
    EXPECT_TRUE(goTo->itemState(cmd::TopMost)->checked);
    EXPECT_FALSE(loadMenu("TrackerMain")->itemState(cmd::TopMost)->checked);
    EXPECT_EQ(window::shortcutHint(goTo->findItem(cmd::Quit)->text), "(Ctrl-Q)");
}

TEST(TrackerResources, TheWaitDialogAndThePicturesAreThere) {
    const auto wait = loadDialogTemplate("WaitMessageDlg");
    ASSERT_TRUE(wait);
    EXPECT_EQ(wait->caption, "Pathwise");
    EXPECT_EQ(wait->controls.size(), 2u);
    for (const char* name : {"MoreLevels", "LeafNode", "OpenLevel"}) {
        const auto picture = loadBitmap(name);
        ASSERT_TRUE(picture) << name;
        EXPECT_EQ(picture->width, 14) << name;
        EXPECT_EQ(picture->height, 15) << name;
        EXPECT_EQ(picture->argb.size(), 14u * 15u) << name;
    }
    EXPECT_EQ(loadBitmap("PathwiseIcn")->width, 32);
}

} // namespace
} // namespace pathwise::tracker
