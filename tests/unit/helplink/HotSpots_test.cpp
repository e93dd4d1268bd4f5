// The viewer's hot spots: the colours it reads from WIN.INI when it starts,
// which hot spots a topic offers, how a topic window draws them, and a click
// on one.

#include "HeadlessRecords.h"
#include "HotSpotColours.h"
#include "HotSpots.h"
#include "TempDir.h"
#include "TextFiles.h"
#include "TopicWindow.h"
#include "window/Application.h"
#include "window/HeadlessHost.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace pathwise::winhelp {
namespace {

using namespace window;

class HotSpotColoursTest : public ::testing::Test {
protected:
    void SetUp() override { ::setenv("PATHWISE_SETTINGS_DIR", settings_.path().c_str(), 1); }
    testing::TempDir settings_;
};

TEST_F(HotSpotColoursTest, AreTheWindowsHelpKeysAndGreenWhereTheyNameNoColour) {
    testing::writeTextFile(settings_ / "WIN.INI", "[Windows Help]\r\nJumpColor=200, 0 ,300\r\n"
                                                  "PopupColor=blue\r\nIFJumpColor=1,2\r\n");
    const HotSpotColours read = ReadHotSpotColours();
    EXPECT_EQ(read.of(HotSpotKind::jump), Color::rgb(200, 0, 44));
    EXPECT_EQ(read.of(HotSpotKind::popup), Color::rgb(0, 128, 0));
    EXPECT_EQ(read.of(HotSpotKind::macro), Color::rgb(0, 128, 0));
    EXPECT_EQ(read.of(HotSpotKind::ifJump), Color::rgb(1, 2, 0));
    EXPECT_EQ(read.of(HotSpotKind::ifPopup), Color::rgb(0, 128, 0));
}

std::vector<TopicRecord> outline() {
    return {{0, "Overview", "topoverv000"}, {1, "Dough", "topdough001"},
            {2, "Kneading", "topknead002"}, {3, "By hand", "topbyhan003"},
            {2, "Proving", "topprove002"},  {1, "Ovens", "topovens001"}};
}

TEST(HotSpotsTest, AreThePopupOfTheParentAndAJumpToEachDirectSubtopic) {
    const auto spots = HotSpotsOf(outline(), 1);
    ASSERT_EQ(spots.size(), 3u);
    EXPECT_EQ(spots[0].kind, HotSpotKind::popup);
    EXPECT_EQ(spots[0].topic, 0);
    EXPECT_EQ(spots[1].kind, HotSpotKind::jump);
    EXPECT_EQ(spots[1].text, "Kneading");
    EXPECT_EQ(spots[2].topic, 4) << "By hand is a subtopic of Kneading, not of Dough";
    EXPECT_EQ(HotSpotsOf(outline(), 5).size(), 1u) << "a leaf has only its pop-up";
    EXPECT_TRUE(HotSpotsOf(outline(), 9).empty());
}

class TopicWindowHotSpotsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app_);
        ASSERT_TRUE(window_.open("Help", Rect{0, 0, 400, 300}));
        window_.show(window::SW_SHOWNORMAL); // the main window is made hidden
        HotSpotColours colours;
        colours.colours.fill(Color::rgb(0, 128, 0));
        colours.colours[static_cast<std::size_t>(HotSpotKind::jump)] = Color::rgb(200, 0, 0);
        window_.setHotSpotColours(colours);
        window_.onHotSpot([this](const HotSpot& spot) { chosen_.push_back(spot.topic); });
        window_.showTopic(2, outline()[2], HotSpotsOf(outline(), 2));
        app_->yield();
    }

    testing::PrivateDesktop desktop_;
    std::unique_ptr<Application> app_ =
        Application::start("WINHELP", std::make_unique<HeadlessHost>());
    TopicWindow window_{*app_, "MS_WINHELP"};
    std::vector<int> chosen_;
};

TEST_F(TopicWindowHotSpotsTest, DrawsEachHotSpotInTheColourOfItsKind) {
    const auto lines = pathwise::testing::lastPaintOf(window_);
    ASSERT_EQ(lines.size(), 7u) << ::testing::PrintToString(lines);
    EXPECT_EQ(lines[4], "text 80 68 \"Dough\" fg=008000 bg=ffffff");
    EXPECT_EQ(lines[6], "text 24 88 \"By hand\" fg=c80000 bg=ffffff");
    EXPECT_EQ(lines[5], "text 8 88 \"  \" fg=000000 bg=ffffff") << "the label in the text colour";
}

TEST_F(TopicWindowHotSpotsTest, AClickOnAHotSpotChoosesItAndElsewhereNothing) {
    window_.handle(WM_LBUTTONDOWN, MK_LBUTTON, makeLong(30, 95));
    window_.handle(WM_LBUTTONDOWN, MK_LBUTTON, makeLong(30, 10));
    window_.handle(WM_LBUTTONDOWN, MK_LBUTTON, makeLong(90, 70));
    EXPECT_EQ(chosen_, (std::vector<int>{3, 1}));
}

} // namespace
} // namespace pathwise::winhelp
