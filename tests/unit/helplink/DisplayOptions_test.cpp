// The display options: "OptionsDlg" driven as a user would (scroll bars,
// typed values, the colour of an item, the help viewer's colours), what each
// way of ending it saves, and the scroll code table behind the scroll bars.

#include "HeadlessRecords.h"
#include "RecordingOutline.h"
#include "TextFiles.h"
#include "TrackerCommands.h"
#include "helplink/DisplayOptionValues.h"
#include "profile/PrivateProfile.h"
#include "profile/WinIni.h"
#include "window/Automation.h"
#include "window/Dialog.h"
#include "window/ListBox.h"
#include "window/ScrollBar.h"

#include <gtest/gtest.h>

namespace pathwise::tracker {
namespace {

using namespace window;
using pathwise::testing::answers;
using Lines = std::vector<std::string>;

constexpr const char* kCaption = "Display Options";
constexpr int kIndentBar = 201, kIndentField = 202, kLineSpaceBar = 203, kLineSpaceField = 204;
constexpr int kItems = 205, kWinHelpColours = 206, kChangeColour = 207;

// ---- the scroll code table ---------------------------------------------------------

struct ScrollRow {
    const char* name;
    int code;
    int value;
    int thumb;
    OptionRange range;
    int expected;
};

class ScrollCodeTable : public ::testing::TestWithParam<ScrollRow> {};

TEST_P(ScrollCodeTable, GivesTheNewValueHeldToTheRange) {
    const ScrollRow& row = GetParam();
    EXPECT_EQ(ScrolledValue(row.code, row.value, row.thumb, row.range), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, ScrollCodeTable,
    ::testing::Values(
        ScrollRow{"LineLeft", SB_LINEUP, 10, 0, kIndentRange, 9},
        ScrollRow{"LineRight", SB_LINEDOWN, 10, 0, kIndentRange, 11},
        ScrollRow{"PageLeft", SB_PAGEUP, 25, 0, kIndentRange, 15},
        ScrollRow{"PageRight", SB_PAGEDOWN, 25, 0, kIndentRange, 35},
        ScrollRow{"PageRightStopsAtTheEnd", SB_PAGEDOWN, 35, 0, kIndentRange, 40},
        ScrollRow{"LineLeftStopsAtZero", SB_LINEUP, 0, 0, kIndentRange, 0},
        ScrollRow{"PageLeftStopsAt12", SB_PAGEUP, 15, 0, kLineSpaceRange, 12},
        ScrollRow{"ThumbReleasedLeavesIt", SB_THUMBPOSITION, 17, 30, kIndentRange, 17},
        ScrollRow{"ThumbDraggedGivesItsPlace", SB_THUMBTRACK, 17, 30, kIndentRange, 30},
        ScrollRow{"IndentStartIsZero", SB_TOP, 17, 0, kIndentRange, 0},
        ScrollRow{"LineSpacingStartIs12", SB_TOP, 17, 0, kLineSpaceRange, 12},
        ScrollRow{"EndIs40", SB_BOTTOM, 17, 0, kLineSpaceRange, 40},
        ScrollRow{"EndScrollLeavesIt", SB_ENDSCROLL, 17, 0, kIndentRange, 17}),
    [](const auto& info) { return std::string(info.param.name); });

struct TypedRow {
    const char* name;
    const char* text;
    OptionRange range;
    int expected;
};

class TypedValueTable : public ::testing::TestWithParam<TypedRow> {};

TEST_P(TypedValueTable, ReadsTheFirstThreeCharactersHeldToTheRange) {
    EXPECT_EQ(TypedValue(GetParam().text, GetParam().range), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TypedValueTable,
    ::testing::Values(TypedRow{"SevenSpacingIs12", "7", kLineSpaceRange, 12},
                      TypedRow{"ZeroIndentIsZero", "0", kIndentRange, 0},
                      TypedRow{"InRange", "25", kLineSpaceRange, 25},
                      TypedRow{"OnlyThreeCharactersCount", "2999", kIndentRange, 40},
                      TypedRow{"AFractionIsDropped", "18.7", kLineSpaceRange, 18},
                      TypedRow{"ANegativeIsHeld", "-5", kIndentRange, 0},
                      TypedRow{"LettersReadZero", "abc", kLineSpaceRange, 12},
                      TypedRow{"Empty", "", kIndentRange, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the dialog ----------------------------------------------------------------------

class DisplayOptionsTest : public RecordingOutlineTest {
protected:
    void SetUp() override { start(StartModes{}); }

    void start(StartModes modes) {
        openWindow(modes);
        ASSERT_TRUE(window_);
        project_->Files.SetHelpFileName((settings_ / "GUIDE.HLP").string());
        project_->Files.SettingsFile = projectFile().string();
        testing::writeTextFile(projectFile(), "[MAP]\r\n\r\n[LODESTAR]\r\nColorLevel2=0,0,128\r\n");
        TopicTable& table = project_->Table;
        table.TopicCount = 0;
        for (const auto& [level, title] : {std::pair{0, "Overview"}, {1, "Kneading"}, {2, "Dough"}})
            table.Topics[static_cast<std::size_t>(table.TopicCount++)] =
                TopicRecord{static_cast<std::int16_t>(level), title, "ctx"};
        table.NumLevels = table.DisplayDepth = 7;
        DisplaySettings& display = project_->Display;
        display.IndentPoints = 10;
        display.LineSpace = 16;
        display.UseColours = 1;
        display.LevelColors[2] = PackRgb(0, 0, 128);
        display.LevelColors[6] = PackRgb(6, 6, 6);
    }

    std::filesystem::path projectFile() const { return settings_ / "GUIDE.HPJ"; }
    std::string projectKey(const char* key) {
        return profile::getPrivateProfileString("LODESTAR", key, "(none)", 100, projectFile());
    }
    std::string winHelpKey(const char* key) {
        return profile::getProfileString("Windows Help", key, "(none)", 100);
    }

    // Opens the dialog; `fill` acts in it, then `answer` ends it.
    void runDialog(std::function<void(Dialog&)> fill, int answer = IDOK) {
        answers(*app_).answer(kCaption, answer, std::move(fill));
        command(cmd::DisplayOptions);
    }

    static void click(Dialog& box, int id, int code = BN_CLICKED) {
        box.handle(commandMessage(box.hwnd(), id, code, box.itemHandle(id)));
    }
    static void scroll(Dialog& box, int bar, int code, int thumb = 0) {
        (void)box.sendItem(bar, AM_SCROLL, static_cast<std::uint32_t>(code), thumb);
    }
    static int barPosition(Dialog& box, int bar) { return box.control<ScrollBar>(bar)->position(); }
    static ListBox& items(Dialog& box) { return *box.control<ListBox>(kItems); }

    Lines paint() {
        window_->invalidate();
        app_->yield();
        return pathwise::testing::lastPaintOf(*window_);
    }
};

TEST_F(DisplayOptionsTest, OpensWithTheItemsTheRangesAndTheValues) {
    Lines listed;
    int selected = -1;
    std::pair<int, int> indentRange, spacingRange;
    std::pair<std::string, std::string> fields;
    runDialog([&](Dialog& box) {
        for (int i = 0; i < items(box).count(); ++i)
            listed.push_back(items(box).itemText(i).value_or(""));
        selected = items(box).currentSelection();
        const auto* indent = box.control<ScrollBar>(kIndentBar);
        const auto* spacing = box.control<ScrollBar>(kLineSpaceBar);
        indentRange = {indent->minimum(), indent->maximum()};
        spacingRange = {spacing->minimum(), spacing->maximum()};
        fields = {box.itemText(kIndentField), box.itemText(kLineSpaceField)};
        EXPECT_EQ(indent->position(), 10);
        EXPECT_EQ(spacing->position(), 16);
    });
    EXPECT_EQ(listed, (Lines{"Selection Bar", "Level 1", "Level 2", "Level 3", "Level 4", "Level 5",
                             "Level 6", "Level 7"}));
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(indentRange, std::pair(0, 40));
    EXPECT_EQ(spacingRange, std::pair(12, 40));
    EXPECT_EQ(fields, (std::pair<std::string, std::string>("10", "16")));
}

TEST_F(DisplayOptionsTest, ScrollBarsRewriteTheFieldsAndTheOutlinePaintsTheNewLayout) {
    std::vector<std::pair<std::string, int>> seen;
    runDialog([&](Dialog& box) {
        scroll(box, kLineSpaceBar, SB_TOP);
        seen.emplace_back(box.itemText(kLineSpaceField), barPosition(box, kLineSpaceBar));
        for (int i = 0; i < 10; ++i)
            scroll(box, kLineSpaceBar, SB_PAGEDOWN);
        seen.emplace_back(box.itemText(kLineSpaceField), barPosition(box, kLineSpaceBar));
        scroll(box, kLineSpaceBar, SB_THUMBTRACK, 20);
        scroll(box, kIndentBar, SB_PAGEDOWN);
        seen.emplace_back(box.itemText(kIndentField), barPosition(box, kIndentBar));
    });
    EXPECT_EQ(seen,
              (std::vector<std::pair<std::string, int>>{{"12", 12}, {"40", 40}, {"20", 10 + 10}}));
    EXPECT_EQ(project_->Display.LineSpace, 20);
    EXPECT_EQ(project_->Display.IndentPoints, 20);
    // Level 2 at 2 x 20 + 20, the third row at 2 x 20.
    const Lines rows = paint();
    ASSERT_EQ(rows.size(), 5u) << ::testing::PrintToString(rows);
    EXPECT_EQ(rows[4].rfind("text 60 40 \"Dough\"", 0), 0u) << rows[4];
}

TEST_F(DisplayOptionsTest, TypedValuesAreHeldToTheRangeAndTheDigitsStayAsTyped) {
    std::vector<std::pair<std::string, int>> seen;
    runDialog([&](Dialog& box) {
        box.setItemText(kLineSpaceField, "7");
        seen.emplace_back(box.itemText(kLineSpaceField), barPosition(box, kLineSpaceBar));
        box.setItemText(kIndentField, "0");
        seen.emplace_back(box.itemText(kIndentField), barPosition(box, kIndentBar));
        box.setItemText(kIndentField, "99");
        seen.emplace_back(box.itemText(kIndentField), barPosition(box, kIndentBar));
    });
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"7", 12}, {"0", 0}, {"99", 40}}));
    EXPECT_EQ(project_->Display.LineSpace, 12);
    EXPECT_EQ(project_->Display.IndentPoints, 40);
    EXPECT_EQ(projectKey("LineSpace"), "12");
    EXPECT_EQ(projectKey("IndentPoints"), "40");
}

// OK, Escape and the close box all keep every change and save both numbers.
struct EndingRow {
    const char* name;
    std::function<void(Dialog&)> end;
};

class DisplayOptionsEnding : public DisplayOptionsTest,
                             public ::testing::WithParamInterface<EndingRow> {};

TEST_P(DisplayOptionsEnding, KeepsEveryChangeAndSavesTheNumbers) {
    answers(*app_).answerColor(ColorResult{true, Color::rgb(1, 2, 3), {}, 0});
    runDialog(
        [&](Dialog& box) {
            scroll(box, kIndentBar, SB_LINEDOWN);
            scroll(box, kLineSpaceBar, SB_LINEUP);
            click(box, kChangeColour);
            GetParam().end(box);
        },
        0);
    EXPECT_EQ(project_->Display.IndentPoints, 11);
    EXPECT_EQ(project_->Display.LineSpace, 15);
    EXPECT_EQ(project_->Display.SelectionBarColor, PackRgb(1, 2, 3));
    EXPECT_EQ(projectKey("IndentPoints"), "11");
    EXPECT_EQ(projectKey("LineSpace"), "15");
    EXPECT_EQ(projectKey("BackGndColor"), "1,2,3");
    EXPECT_EQ(window_->scroller()->yUnit(), 15) << "the rows' height is the scroll unit";
    EXPECT_EQ(app_->find(window_->hwnd())->enabled(), true);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, DisplayOptionsEnding,
    ::testing::Values(
        EndingRow{"Ok", [](Dialog& box) { box.app().post(box.hwnd(), AM_ANSWER, IDOK); }},
        EndingRow{"Escape", [](Dialog& box) { box.app().post(box.hwnd(), AM_KEY, 0, 0, "Esc"); }},
        EndingRow{"CloseBox", [](Dialog& box) { box.app().post(box.hwnd(), WM_CLOSE); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DisplayOptionsTest, ACancelledColourIsStillWrittenUnchanged) {
    answers(*app_).answerColor(ColorResult{false, Color::rgb(9, 9, 9), {}, 0});
    runDialog([&](Dialog& box) {
        (void)items(box).setCurrentSelection(2);
        click(box, kItems, LBN_DBLCLK);
    });
    EXPECT_EQ(projectKey("ColorLevel2"), "0,0,128");
    EXPECT_EQ(project_->Display.LevelColors[2], PackRgb(0, 0, 128));
    const auto& asked = answers(*app_).colorRequests();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].initial, Color::rgb(0, 0, 128));
    EXPECT_TRUE(asked[0].fullOpen);
    EXPECT_EQ(asked[0].customColors[0], Color::rgb(0, 0, 128));
    EXPECT_EQ(asked[0].customColors[15], Color::rgb(255, 255, 255));
}

TEST_F(DisplayOptionsTest, APickedColourPaintsAtOnceWhileTheDialogIsOpen) {
    answers(*app_).answerColor(ColorResult{true, Color::rgb(200, 0, 0), {}, 0});
    Lines during;
    runDialog([&](Dialog& box) {
        (void)items(box).setCurrentSelection(1);
        click(box, kChangeColour);
        during = paint();
    });
    EXPECT_EQ(projectKey("ColorLevel1"), "200,0,0");
    ASSERT_EQ(during.size(), 5u) << ::testing::PrintToString(during);
    EXPECT_NE(during[2].find("\"Kneading\" fg=c80000"), std::string::npos) << during[2];
}

TEST_F(DisplayOptionsTest, ALevelDeeperThanSixChangesTheColourItSharesWithLevelSix) {
    answers(*app_).answerColor(ColorResult{true, Color::rgb(7, 7, 7), {}, 0});
    runDialog([&](Dialog& box) {
        (void)items(box).setCurrentSelection(7);
        click(box, kChangeColour);
    });
    EXPECT_EQ(answers(*app_).colorRequests().at(0).initial, Color::rgb(6, 6, 6));
    EXPECT_EQ(projectKey("ColorLevel6"), "7,7,7");
    EXPECT_EQ(projectKey("ColorLevel7"), "(none)");
    EXPECT_EQ(project_->Display.ColourOfLevel(7), PackRgb(7, 7, 7));
}

TEST_F(DisplayOptionsTest, AColourDialogThatFailsIsReportedAndTheColourStays) {
    answers(*app_).answerColor(ColorResult{false, Color::rgb(9, 9, 9), {}, 0xFFFF});
    answers(*app_).answer("ERROR", IDOK);
    runDialog([&](Dialog& box) { click(box, kChangeColour); });
    EXPECT_EQ(answers(*app_).shown(), (Lines{kCaption, "ERROR"}));
    EXPECT_EQ(projectKey("BackGndColor"), "0,255,255");
}

TEST_F(DisplayOptionsTest, WinHelpColoursWithoutAJumpColourStartGreenAndGoToAllFiveKeys) {
    answers(*app_).answerColor(ColorResult{true, Color::rgb(128, 0, 128), {}, 0});
    project_->Table.Selection = 2;
    bool endedByIt = false;
    runDialog(
        [&](Dialog& box) {
            scroll(box, kIndentBar, SB_LINEDOWN);
            click(box, kWinHelpColours);
            endedByIt = box.ended();
        },
        0);
    EXPECT_TRUE(endedByIt);
    EXPECT_EQ(answers(*app_).colorRequests().at(0).initial, Color::rgb(0, 128, 0));
    for (const char* key : {"JumpColor", "PopupColor", "MacroColor", "IFJumpColor", "IFPopupColor"})
        EXPECT_EQ(winHelpKey(key), "128,0,128") << key;
    EXPECT_EQ(window_->commands, (std::vector<int>{cmd::DisplayOptions, cmd::CloseMainHelp,
                                                   cmd::CloseSecondary, cmd::ActivateSelection}));
    EXPECT_EQ(window_->shown, Topics{2}) << "the selected topic shown again";
    EXPECT_EQ(projectKey("IndentPoints"), "11") << "command 23 still saves";
}

TEST_F(DisplayOptionsTest, WinHelpColoursStartFromTheJumpColourAndACancelWritesItBack) {
    ASSERT_TRUE(profile::writeProfileString("Windows Help", "JumpColor", " 255, 0 ,300"));
    answers(*app_).answerColor(ColorResult{false, {}, {}, 0});
    runDialog([&](Dialog& box) { click(box, kWinHelpColours); }, 0);
    EXPECT_EQ(answers(*app_).colorRequests().at(0).initial, Color::rgb(255, 0, 44));
    EXPECT_EQ(winHelpKey("IFPopupColor"), "255,0,44");
}

TEST_F(DisplayOptionsTest, InGoToModeWinHelpColoursShowTheTopicWithoutHandingItOver) {
    start(StartModes{.GoToMode = true});
    project_->Table.Selection = 1;
    runDialog([&](Dialog& box) { click(box, kWinHelpColours); }, 0);
    EXPECT_TRUE(window_->handedOver.empty());
    EXPECT_EQ(window_->shown, Topics{1});
}

} // namespace
} // namespace pathwise::tracker
