// The help viewer showing the demo's topics from their sources, with the
// tracker following it: the text of a topic in the viewer's paint, a jump
// that moves the viewer and with it the tracker's selection, Back, the
// browse buttons, a pop-up, and the full-text search.

#include "TrackerSystem.h"

namespace pathwise::testing {
namespace {

// The demo project's selection bar colour, as paint records write it.
constexpr const char* kBar = "bg=ffecb3";
// The viewer's own buttons.
constexpr const char* kBack = ":422";
constexpr const char* kBrowseNext = ":425";

struct Place {
    int x = 0;
    int y = 0;
};

class HelpTextTest : public TrackerSystemTest {
protected:
    std::string viewer_;
    std::string outline_;

    void startSystem() {
        startViewerOnDemo();
        outline_ = startFirstTracker();
        viewer_ = windowOf("MS_WINHELP");
    }

    // The title under the tracker's selection bar.
    std::string selectedTitle() {
        for (const auto& line : deskctlLines({"paint", outline_}))
            if (contains(line, kBar))
                return line.substr(line.find('"') + 1, line.rfind('"') - line.find('"') - 1);
        return {};
    }

    bool trackerSelects(const std::string& title) {
        return waitUntil([&] { return selectedTitle() == title; }, 10s);
    }

    // Where the window's last paint drew exactly this text.
    std::optional<Place> placeOf(const std::string& hwnd, const std::string& text) {
        std::optional<Place> found;
        (void)waitUntil(
            [&] {
                for (const auto& line : deskctlLines({"paint", hwnd})) {
                    const auto quote = line.find(" \"" + text + "\" ");
                    if (!line.starts_with("transparent-text ") || quote == std::string::npos)
                        continue;
                    std::istringstream numbers(line.substr(17, quote - 17));
                    Place place;
                    numbers >> place.x >> place.y;
                    found = place;
                    return true;
                }
                return false;
            },
            10s);
        return found;
    }

    void click(const std::string& hwnd, const std::string& text) {
        const auto place = placeOf(hwnd, text);
        ASSERT_TRUE(place) << text;
        ASSERT_EQ(
            runDeskctl({"click", hwnd, std::to_string(place->x + 4), std::to_string(place->y + 4)})
                .status,
            0);
    }
};

TEST_F(HelpTextTest, TheViewerShowsTheTopicsTextAndAJumpMovesItAndTheTracker) {
    startSystem();
    // Topic 0: its heading on the band that does not scroll, its text, with
    // jumps in the jump colour.
    EXPECT_TRUE(paintShows(
        viewer_, "\"Ovenbird Bakery Planner Help\" fg=000080 bg=e8e8e8 font=sans-28-bold"));
    EXPECT_TRUE(paintShows(viewer_, " plans the working day of a small bakery"));
    EXPECT_TRUE(
        paintShows(viewer_, "\"A tour of the main window\" fg=008000 font=sans-20-underline"));
    EXPECT_TRUE(paintShows(viewer_, "LOAF.PNG"));

    click(viewer_, "A tour of the main window");
    EXPECT_TRUE(paintShows(viewer_, "The main window shows one working day."));
    EXPECT_TRUE(paintShows(viewer_, "DAYBOARD.PNG"));
    EXPECT_TRUE(trackerSelects("A tour of the main window"));

    click(viewer_, "day board");
    EXPECT_TRUE(paintShows(viewer_, "The day board is the heart of the main window."));
    EXPECT_TRUE(trackerSelects("The day board"));

    ASSERT_EQ(runDeskctl({"press", viewer_ + kBack}).status, 0);
    EXPECT_TRUE(paintShows(viewer_, "The main window shows one working day."));
    EXPECT_TRUE(trackerSelects("A tour of the main window"));
    ASSERT_EQ(runDeskctl({"press", viewer_ + kBack}).status, 0);
    EXPECT_TRUE(paintShows(viewer_, " plans the working day of a small bakery"));
    EXPECT_TRUE(trackerSelects("Ovenbird Bakery Planner Help"));

    // The demo's browse sequence follows its [MAP].
    ASSERT_EQ(runDeskctl({"press", viewer_ + kBrowseNext}).status, 0);
    EXPECT_TRUE(paintShows(viewer_, "\"Welcome to Ovenbird\" fg=000080"));
    EXPECT_TRUE(trackerSelects("Welcome to Ovenbird"));
}

TEST_F(HelpTextTest, APopupShowsItsTopicInASmallWindowThatEscOrAClickCloses) {
    startSystem();
    click(viewer_, "levain");
    const std::string popup = windowOf("HelpPopup");
    ASSERT_FALSE(popup.empty());
    EXPECT_TRUE(paintShows(popup, "A levain is a portion of sourdough starter"));
    ASSERT_EQ(runDeskctl({"key", popup, "Esc"}).status, 0);
    EXPECT_TRUE(waitUntil([&] { return deskctlLine({"find", "HelpPopup"}).empty(); }, 10s));
    // A pop-up is not a topic shown: the viewer and the tracker stay.
    EXPECT_TRUE(paintShows(viewer_, " plans the working day of a small bakery"));
    EXPECT_EQ(selectedTitle(), "Ovenbird Bakery Planner Help");

    // A click in it closes it too.
    click(viewer_, "levain");
    const std::string again = windowOf("HelpPopup");
    ASSERT_FALSE(again.empty());
    ASSERT_EQ(runDeskctl({"click", again, "10", "10"}).status, 0);
    EXPECT_TRUE(waitUntil([&] { return deskctlLine({"find", "HelpPopup"}).empty(); }, 10s));
}

TEST_F(HelpTextTest, TheTextScrollsUnderTheTitleWhichStays) {
    startSystem();
    const auto titleLine = [&] {
        for (const auto& line : deskctlLines({"paint", viewer_}))
            if (contains(line, "\"Ovenbird Bakery Planner Help\" fg=000080"))
                return line;
        return std::string();
    };
    const auto before = placeOf(viewer_, "levain");
    ASSERT_TRUE(before.has_value());
    const std::string title = titleLine();
    ASSERT_FALSE(title.empty());
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(runDeskctl({"scroll", viewer_, "LINEDOWN", "0", "--vert"}).status, 0);
    // Two lines of 16 pixels.
    EXPECT_TRUE(waitUntil(
        [&] {
            const auto after = placeOf(viewer_, "levain");
            return after && after->y == before->y - 32 && after->x == before->x;
        },
        10s));
    EXPECT_EQ(titleLine(), title);
}

TEST_F(HelpTextTest, TheSearchListsTheTopicsHoldingAPhraseAndShowsTheOneChosen) {
    startSystem();
    // The search is a modal dialog: the key is posted, not waited for.
    ASSERT_EQ(runDeskctl({"key", viewer_, "Ctrl+F", "--post"}).status, 0);
    std::string search;
    ASSERT_TRUE(waitUntil(
        [&] {
            return !(search = deskctlLine({"find", "Dialog", "Search"})).empty();
        },
        10s));
    ASSERT_EQ(runDeskctl({"settext", search + ":101", "retarder"}).status, 0);
    ASSERT_EQ(runDeskctl({"press", search + ":102"}).status, 0);
    const Lines found = {"Proofing cabinets", "Proofing", "Overnight retarding"};
    EXPECT_TRUE(waitUntil(
        [&] {
            return deskctlLines({"items", search + ":103"}) == found;
        },
        10s))
        << joinedLines(deskctlLines({"items", search + ":103"}));
    EXPECT_EQ(deskctlLine({"text", search + ":104"}), "3 topics contain it.");
    ASSERT_EQ(runDeskctl({"select", search + ":103", "2"}).status, 0);
    ASSERT_EQ(runDeskctl({"press", search + ":1"}).status, 0);
    EXPECT_TRUE(paintShows(viewer_, "\"Overnight retarding\" fg=000080"));
    EXPECT_TRUE(trackerSelects("Overnight retarding"));
    EXPECT_TRUE(deskctlLine({"find", "Dialog", "Search"}).empty());
}

TEST_F(HelpTextTest, F1InTheTrackerShowsItsOwnHelpWithItsText) {
    startSystem();
    ASSERT_EQ(runDeskctl({"key", outline_, "F1"}).status, 0);
    EXPECT_TRUE(paintShows(viewer_, "\"How to use the tracker\" fg=000080"));
    EXPECT_TRUE(paintShows(viewer_, "Keep the outline window beside the help viewer."));
    // Its cross references lead on within the tracker's help.
    click(viewer_, "short cut keys");
    EXPECT_TRUE(paintShows(viewer_, "Keys of the outline window:"));
}

} // namespace
} // namespace pathwise::testing
