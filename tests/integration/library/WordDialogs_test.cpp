// The word processor's page and zoom dialogs, JUMPPAGE and DYNAZOOM, in a
// program of the test's own: the special buttons, the scroll codes, typed
// values and the position kept in WIN.INI.

#include "HeadlessRecords.h"
#include "TempDir.h"
#include "lodestar.h"
#include "profile/WinIni.h"
#include "window/Application.h"
#include "window/Dialog.h"
#include "window/HeadlessHost.h"
#include "window/Messages.h"
#include "window/ScrollBar.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace pathwise::lodestar {
namespace {

using namespace window;
using pathwise::testing::answers;

class WordDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("PATHWISE_SETTINGS_DIR", settings_.path().c_str(), 1);
        ::setenv("PATHWISE_MODAL_TIMEOUT_MS", "3000", 1);
        ASSERT_TRUE(app_);
    }

    static void press(Dialog& box, int id) {
        box.handle(commandMessage(box.hwnd(), id, BN_CLICKED, box.itemHandle(id)));
    }
    static void scroll(Dialog& box, int code, int times = 1) {
        for (int i = 0; i < times; ++i)
            box.control<ScrollBar>(201)->userScroll(code);
    }
    // Answers the next dialog of that caption: `act` runs on it, then `button`.
    void answer(const std::string& caption, int button, std::function<void(Dialog&)> act = {}) {
        answers(*app_).answer(caption, button, std::move(act));
    }
    static std::string position() {
        return profile::getProfileString("Microsoft Word 2.0", "XPos", "-", 20) + "," +
               profile::getProfileString("Microsoft Word 2.0", "YPos", "-", 20);
    }

    testing::PrivateDesktop desktop_;
    testing::TempDir settings_;
    std::unique_ptr<Application> app_ =
        Application::start("WORDTEST", std::make_unique<HeadlessHost>());
};

constexpr const char* kPage12 = "Current Page is 12";
constexpr const char* kZoom100 = "Current Zoom is 100%";

TEST_F(WordDialogsTest, JumpPageAnswersThePageChosen) {
    struct Case {
        const char* what;
        int button;
        std::function<void(Dialog&)> act;
        const char* answer;
    };
    const Case cases[] = {
        {"OK unchanged", IDOK, {}, "12"},
        {"scrolled to 40", IDOK, [](Dialog& box) { scroll(box, SB_BOTTOM); }, "40"},
        {"Sample at 40", 203, [](Dialog& box) { scroll(box, SB_BOTTOM); }, "-40"},
        {"Book Mark", 206, {}, "BOOK"},
        {"then OK again", IDOK, {}, "12"},
        {"Previous Location", 207, {}, "BACK"},
        {"Cancel after scrolling", IDCANCEL, [](Dialog& box) { scroll(box, SB_TOP); }, "12"},
    };
    for (const Case& c : cases) {
        answer(kPage12, c.button, c.act);
        EXPECT_STREQ(JUMPPAGE(40, 12), c.answer) << c.what;
    }
    EXPECT_EQ(answers(*app_).pending(), 0U);
}

TEST_F(WordDialogsTest, TheDialogsShowTheirValuesAndRange) {
    std::string value, minimum, maximum;
    answer(kPage12, IDCANCEL, [&](Dialog& box) {
        value = box.itemText(202);
        minimum = box.itemText(204);
        maximum = box.itemText(205);
    });
    (void)JUMPPAGE(40, 12);
    EXPECT_EQ(value + " " + minimum + " " + maximum, "12 1: 40:");
}

TEST_F(WordDialogsTest, DynaZoomScrollsWithinTheRangeButTakesTypedValues) {
    struct Case {
        const char* what;
        int button;
        std::function<void(Dialog&)> act;
        int answer;
    };
    const Case cases[] = {
        {"Page Width", 207, {}, -2},
        {"100 %", 206, {}, -1},
        {"Whole Page", 208, {}, -3},
        {"Cancel", IDCANCEL, [](Dialog& box) { scroll(box, SB_LINEDOWN); }, 100},
        {"page down from 195 stops at 200", IDOK,
         [](Dialog& box) {
             box.setItemText(202, "195");
             scroll(box, SB_PAGEDOWN);
         },
         200},
        {"line up from 25 stays at 25", IDOK,
         [](Dialog& box) {
             box.setItemText(202, "25");
             scroll(box, SB_LINEUP);
         },
         25},
        {"typed 999 is taken", IDOK, [](Dialog& box) { box.setItemText(202, "999"); }, 999},
        {"the next scroll clamps it", IDOK,
         [](Dialog& box) {
             box.setItemText(202, "999");
             scroll(box, SB_LINEDOWN);
         },
         200},
        {"Sample", 203, [](Dialog& box) { scroll(box, SB_LINEDOWN, 3); }, -103},
    };
    for (const Case& c : cases) {
        answer(kZoom100, c.button, c.act);
        EXPECT_EQ(DYNAZOOM(200, 25, 100), c.answer) << c.what;
    }
}

TEST_F(WordDialogsTest, APageBeyond999IsNotCutToThreeDigits) {
    answer("Current Page is 1500", IDOK);
    EXPECT_STREQ(JUMPPAGE(2000, 1500), "1500");
}

TEST_F(WordDialogsTest, ThePositionIsKeptAfterOkAndSpecialButtonsOnly) {
    Rect opened{};
    const auto where = [&](Dialog& box) { opened = box.windowRect(); };
    answer(kPage12, IDOK, where);
    (void)JUMPPAGE(40, 12);
    EXPECT_EQ(opened.left, 110);
    EXPECT_EQ(opened.top, 45);
    EXPECT_EQ(position(), "110,45");

    ASSERT_TRUE(profile::writeProfileString("Microsoft Word 2.0", "XPos", "300"));
    answer(kZoom100, IDCANCEL, [&](Dialog& box) {
        where(box);
        box.move(Rect{5, 6, 5 + opened.width(), 6 + opened.height()});
    });
    (void)DYNAZOOM(200, 25, 100);
    EXPECT_EQ(opened.left, 300) << "both dialogs share the place";
    EXPECT_EQ(position(), "300,45") << "Cancel keeps no place";

    answer(kZoom100, 208, [&](Dialog& box) {
        box.move(Rect{5, 6, 5 + opened.width(), 6 + opened.height()});
    });
    (void)DYNAZOOM(200, 25, 100);
    EXPECT_EQ(position(), "5,6");

    ASSERT_TRUE(profile::writeProfileString("Microsoft Word 2.0", "XPos", "left"));
    answer(kPage12, IDCANCEL, where);
    (void)JUMPPAGE(40, 12);
    EXPECT_EQ(opened.left, 0) << "a position that is no number";
}

} // namespace
} // namespace pathwise::lodestar
