// The display options in the real tracker, driven through deskctl as a
// script would: the indent and the row spacing change the outline's paint
// while the dialog is open and are still there after a restart; the help
// viewer's colours go to WIN.INI and a new viewer draws its hot spots in them.

#include "TrackerCommands.h"
#include "TrackerSystem.h"

#include <sys/stat.h>

namespace pathwise::testing {
namespace {

// A file's lines without their line ends.
Lines readLines(const std::filesystem::path& file) {
    Lines lines;
    std::istringstream in(readTextFile(file));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

class DisplayOptionsTest : public TrackerSystemTest {
protected:
    void SetUp() override {
        TrackerSystemTest::SetUp();
        // The options are written into the project file: work on a copy.
        demo_ = copyDemoTo(project_.path());
    }

    // Where the outline drew a row's text: "X Y", or empty.
    static std::string placeOf(const std::string& hwnd, const std::string& title) {
        for (const auto& line : deskctlLines({"paint", hwnd}))
            if (line.rfind("text ", 0) == 0 && contains(line, '"' + title + '"')) {
                const auto end = line.find(" \"");
                return line.substr(5, end - 5);
            }
        return {};
    }

    bool placeBecomes(const std::string& hwnd, const std::string& title, const std::string& at) {
        return waitUntil([&] { return placeOf(hwnd, title) == at; }, 10s);
    }

    // Opens the options dialog from the outline's menu command.
    std::string openOptions(const std::string& outline) {
        EXPECT_EQ(runDeskctl({"command", outline, std::to_string(cmd::DisplayOptions)}).status, 0);
        std::string dialog;
        (void)waitUntil(
            [&] {
                return !(dialog = deskctlLine({"find", "Dialog", "Display Options"})).empty();
            },
            10s);
        return dialog;
    }

    std::string projectKey(const std::string& key) {
        for (const auto& line : readLines(project_ / "DEMO.HPJ"))
            if (line.rfind(key + "=", 0) == 0)
                return line.substr(key.size() + 1);
        return {};
    }

    TempDir project_;
    std::string demo_;
};

TEST_F(DisplayOptionsTest, IndentAndSpacingChangeThePaintAtOnceAndAreKeptAfterARestart) {
    startViewerOnDemo(demo_);
    const std::string outline = startFirstTracker();
    // The demo's own values: 12 pixels of indent per level, rows 18 high.
    ASSERT_TRUE(placeBecomes(outline, "Welcome to Ovenbird", "32 18"));

    const std::string dialog = openOptions(outline);
    ASSERT_FALSE(dialog.empty());
    EXPECT_EQ(deskctlLine({"text", dialog + ":204"}), "18");
    ASSERT_EQ(runDeskctl({"settext", dialog + ":204", "25"}).status, 0);
    ASSERT_EQ(runDeskctl({"scroll", dialog + ":201", "PAGEDOWN", "0"}).status, 0);
    EXPECT_EQ(deskctlLine({"text", dialog + ":202"}), "22");
    // Level 1 at 22 + 20, the second row at 25, while the dialog is open.
    EXPECT_TRUE(placeBecomes(outline, "Welcome to Ovenbird", "42 25"))
        << placeOf(outline, "Welcome to Ovenbird");

    ASSERT_EQ(runDeskctl({"key", dialog, "Esc"}).status, 0);
    EXPECT_TRUE(waitUntil(
        [&] {
            return deskctlLine({"find", "Dialog", "Display Options"}).empty();
        },
        10s));
    EXPECT_TRUE(waitUntil([&] { return projectKey("LineSpace") == "25"; }, 10s));
    EXPECT_EQ(projectKey("IndentPoints"), "22");

    ASSERT_EQ(runDeskctl({"close", outline}).status, 0);
    ASSERT_TRUE(programs_.back().wait(10s).has_value());
    ASSERT_TRUE(waitUntil([&] { return deskctlLine({"find", "MS_WINHELP"}).empty(); }, 10s));
    startViewerOnDemo(demo_);
    const std::string again = startFirstTracker();
    EXPECT_TRUE(placeBecomes(again, "Welcome to Ovenbird", "42 25"))
        << placeOf(again, "Welcome to Ovenbird");
}

TEST_F(DisplayOptionsTest, WinHelpColoursRestartTheViewerWhichDrawsItsHotSpotsInThem) {
    writeTextFile(settings_.path() / "WIN.INI", "[Windows Help]\nJumpColor=200,0,0\n");
    startViewerOnDemo(demo_);
    const std::string outline = startFirstTracker();
    const std::string viewer = windowOf("MS_WINHELP");
    EXPECT_TRUE(paintShows(viewer, "\"Welcome to Ovenbird\" fg=c80000")) << "a jump, red";
    ASSERT_EQ(runDeskctl({"key", outline, "Down"}).status, 0);

    const std::string dialog = openOptions(outline);
    ASSERT_FALSE(dialog.empty());
    // Without a user the colour dialog is cancelled: the jump colour as read.
    ASSERT_EQ(runDeskctl({"press", dialog + ":206", "--post"}).status, 0);
    EXPECT_TRUE(waitUntil(
        [&] {
            return deskctlLine({"find", "Dialog", "Display Options"}).empty();
        },
        10s));

    EXPECT_TRUE(waitUntil(
        [&] {
            const std::string now = deskctlLine({"find", "MS_WINHELP"});
            return !now.empty() && now != viewer;
        },
        10s))
        << "a new viewer";
    const std::string restarted = windowOf("MS_WINHELP");
    EXPECT_TRUE(showsTopic(restarted, "Welcome to Ovenbird")) << "the selected topic";
    EXPECT_TRUE(paintShows(restarted, "\"Ovenbird Bakery Planner Help\" fg=c80000"))
        << "its pop-up in the colour the viewer read at start";
    const Lines winIni = readLines(settings_.path() / "WIN.INI");
    for (const char* key : {"JumpColor", "PopupColor", "MacroColor", "IFJumpColor", "IFPopupColor"})
        EXPECT_NE(std::find(winIni.begin(), winIni.end(), std::string(key) + "=200,0,0"),
                  winIni.end())
            << key;
    EXPECT_EQ(projectKey("IndentPoints"), "12") << "command 23 still saves";
}

// A read-only project file and WIN.INI: each change holds for the session,
// and the user is told once per file that it cannot be saved.
TEST_F(DisplayOptionsTest, SettingsThatCannotBeSavedHoldForTheSessionAndAreToldOncePerFile) {
    const auto project = project_.path() / "DEMO.HPJ";
    const auto winIni = settings_.path() / "WIN.INI";
    writeWinIni("UseColours=1\n");
    const std::string projectBefore = readTextFile(project);
    ::chmod(project.c_str(), 0444);
    ::chmod(winIni.c_str(), 0444);
    startViewerOnDemo(demo_);
    const std::string outline = startFirstTracker();
    ASSERT_TRUE(placeBecomes(outline, "Welcome to Ovenbird", "32 18"));

    const auto toldAbout = [&](const std::filesystem::path& file) {
        return messageBoxHolding("cannot be saved in " + file.string());
    };
    for (const char* spacing : {"25", "30"}) {
        const std::string dialog = openOptions(outline);
        ASSERT_FALSE(dialog.empty());
        ASSERT_EQ(runDeskctl({"settext", dialog + ":204", spacing}).status, 0);
        ASSERT_EQ(runDeskctl({"key", dialog, "Esc", "--post"}).status, 0);
        if (std::string(spacing) == "25") {
            const auto box = toldAbout(project);
            ASSERT_TRUE(box.has_value());
            EXPECT_TRUE(contains(*box, "\"Settings Not Saved\"")) << *box;
            ASSERT_EQ(runDeskctl({"answer", box->substr(0, box->find(' ')), "OK"}).status, 0);
        }
        EXPECT_TRUE(placeBecomes(outline, "Welcome to Ovenbird", std::string("32 ") + spacing));
    }
    EXPECT_TRUE(deskctlLines({"msgboxes"}).empty()) << "told once for the project file";

    ASSERT_EQ(runDeskctl({"command", outline, std::to_string(cmd::UseColours)}).status, 0);
    const auto box = toldAbout(winIni);
    ASSERT_TRUE(box.has_value());
    ASSERT_EQ(runDeskctl({"answer", box->substr(0, box->find(' ')), "OK"}).status, 0);
    EXPECT_TRUE(
        waitUntil([&] { return !contains(menuLine(outline, "item 143"), "checked"); }, 10s));
    EXPECT_EQ(readTextFile(project), projectBefore);
    EXPECT_EQ(readTextFile(winIni), "[LODESTAR]\nUseColours=1\n");
}

} // namespace
} // namespace pathwise::testing
