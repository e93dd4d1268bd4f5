// CALLWINGIF in a program of the test's own, with the real image viewer: the
// picture with its control bar above it, the question when a viewer runs,
// and the bar's buttons.

#include "Deskctl.h"
#include "HeadlessRecords.h"
#include "TempDir.h"
#include "TextFiles.h"
#include "WaitUntil.h"
#include "lodestar.h"
#include "window/Application.h"
#include "window/HeadlessHost.h"
#include "window/Messages.h"

#include <QImage>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>

namespace pathwise::lodestar {
namespace {

using namespace window;
using namespace std::chrono_literals;
using pathwise::testing::answers;
using pathwise::testing::contains;
using pathwise::testing::deskctlLine;
using pathwise::testing::deskctlLines;
using Lines = std::vector<std::string>;

// The desktop, settings folder, picture folder and application are members, so they exist before
// SetUp writes the environment variables and the two pictures.
class ImageViewerTest : public ::testing::Test {
protected:
    // setenv with 1 overwrites any value already set in this process.
    void SetUp() override {
        ::setenv("PATHWISE_HOST", "headless", 1);
        ::setenv("PATHWISE_SETTINGS_DIR", settings_.path().c_str(), 1);
        ::setenv("PATHWISE_MODAL_TIMEOUT_MS", "5000", 1);
        ASSERT_TRUE(app_);
        // Each picture is 30 by 20 pixels. The paint checks expect exactly that size at 1X and its
        // multiples at the larger sizes.
        for (const char* name : {"first.png", "second.png"}) {
            QImage image(30, 20, QImage::Format_RGB32);
            image.fill(Qt::blue);
            ASSERT_TRUE(image.save(QString::fromStdString((pictures_ / name).string())));
        }
    }
    // Closes every viewer still listed, using the id that starts its line, so none outlives the
    // test. Failures are ignored.
    void TearDown() override {
        for (const auto& line : windows("WinGIF"))
            (void)pathwise::testing::runDeskctl({"close", line.substr(0, line.find(' '))});
    }

    // The desktop's windows of a class, as deskctl lists them.
    static Lines windows(const std::string& className) {
        // Keeps only lines containing the class name with a blank on each side, so a name that
        // merely begins with it does not match.
        Lines found;
        for (const auto& line : deskctlLines({"windows"}))
            if (contains(line, " " + className + " "))
                found.push_back(line);
        return found;
    }
    // A window's rectangle from the list: "LEFT,TOP,RIGHT,BOTTOM".
    static std::vector<int> rectOf(const std::string& line) {
        std::vector<int> numbers;
        // Starts at the blank before the first comma and reads numbers while each is followed by a
        // comma. For a line holding " 0,20,130,60 ", the result is {0, 20, 130, 60}.
        const auto at = line.find(',') == std::string::npos ? 0 : line.rfind(' ', line.find(','));
        std::istringstream in(line.substr(at + 1));
        for (int n; in >> n;) {
            numbers.push_back(n);
            if (in.peek() == ',')
                in.ignore();
            else
                break;
        }
        return numbers;
    }
    std::string picture(const char* name) { return (pictures_ / name).string(); }
    // Presses a button of the bar, which lives in this program.
    void pressOnBar(std::int16_t bar, int button) {
        (void)app_->post(static_cast<Hwnd>(bar), WM_COMMAND, static_cast<std::uint32_t>(button));
        // The bar is a window of this program, so yielding lets the application handle the posted
        // command before the test goes on.
        app_->yield();
    }
    // Polls for up to 10 seconds. Each round finds the WinGIF window afresh, because the viewer
    // can be replaced, and looks for the text in its paint record.
    bool viewerPaintShows(const std::string& text) {
        return pathwise::testing::waitUntil(
            [&] {
                const std::string viewer = deskctlLine({"find", "WinGIF"});
                for (const auto& line : deskctlLines({"paint", viewer}))
                    if (contains(line, text))
                        return true;
                return false;
            },
            10s);
    }

    // Members are built in declaration order and destroyed in reverse, so the private desktop
    // exists before the application starts and outlasts it.
    pathwise::testing::PrivateDesktop desktop_;
    pathwise::testing::TempDir settings_;
    pathwise::testing::TempDir pictures_;
    // The application starts as a member initializer, before SetUp runs.
    std::unique_ptr<Application> app_ =
        Application::start("MACROHOST", std::make_unique<HeadlessHost>());
};

// CALLWINGIF returns the bar's handle, and the viewer paints the 30 by 20 picture at scale 1.
TEST_F(ImageViewerTest, ThePictureShowsWithItsBarAboveAndTripleSizeOn3X) {
    const std::int16_t bar = CALLWINGIF(picture("first.png").c_str());
    ASSERT_GT(bar, 1);
    ASSERT_EQ(windows("WinGIF").size(), 1U);
    EXPECT_EQ(deskctlLine({"title", std::to_string(bar)}), "WinGIFControl");
    EXPECT_TRUE(viewerPaintShows("bitmap 0 0 30 20 \"picture@1\""));

    // The bar in the top screen line, 42 pixels inside the viewer's right
    // edge; the viewer just below it.
    const auto viewer = rectOf(windows("WinGIF").front());
    // The bar is the only window of class Dialog on the private desktop.
    const auto barRect = rectOf(windows("Dialog").front());
    ASSERT_EQ(viewer.size(), 4U);
    ASSERT_EQ(barRect.size(), 4U);
    // Rectangles read LEFT, TOP, RIGHT, BOTTOM. The viewer's top is 20, the bar's top is 0, and
    // the bar's right edge is 42 pixels left of the viewer's.
    EXPECT_EQ(viewer[1], 20);
    EXPECT_EQ(barRect[1], 0);
    EXPECT_EQ(barRect[2], viewer[2] - 42);

    // Button 102 triples the picture from 30 by 20 to 90 by 60; button 101 then doubles it to 60
    // by 40.
    pressOnBar(bar, 102); // 3X
    EXPECT_TRUE(viewerPaintShows("bitmap 0 0 90 60 \"picture@3\""));
    pressOnBar(bar, 101); // 2X
    EXPECT_TRUE(viewerPaintShows("bitmap 0 0 60 40 \"picture@2\""));
}

// A second CALLWINGIF while a viewer runs asks "WinGIF Already Running". Answered No, it still
// shows second.png in one viewer and keeps one bar. pending() of 0 shows the queued answer was
// used.
TEST_F(ImageViewerTest, NoToTheQuestionLeavesOneViewerAndOneBar) {
    ASSERT_GT(CALLWINGIF(picture("first.png").c_str()), 1);
    answers(*app_).answer("WinGIF Already Running", IDNO);
    const std::int16_t bar = CALLWINGIF(picture("second.png").c_str());
    ASSERT_GT(bar, 1);
    EXPECT_EQ(answers(*app_).pending(), 0U) << "the question was asked";
    const Lines viewers = windows("WinGIF");
    ASSERT_EQ(viewers.size(), 1U);
    EXPECT_TRUE(contains(viewers.front(), "WinGIF - second.png"));
    EXPECT_EQ(windows("Dialog").size(), 1U) << "one bar";
}

// Button 104 replaces the viewer, so its find answer changes while it still shows first.png. It
// also replaces the bar with one that has a new id.
TEST_F(ImageViewerTest, RedisplayRestartsTheViewerAndReplacesTheBar) {
    const std::int16_t bar = CALLWINGIF(picture("first.png").c_str());
    ASSERT_GT(bar, 1);
    const std::string before = deskctlLine({"find", "WinGIF"});
    pressOnBar(bar, 104);
    const std::string after = deskctlLine({"find", "WinGIF"});
    EXPECT_NE(after, before) << "a new viewer";
    ASSERT_EQ(windows("WinGIF").size(), 1U);
    EXPECT_TRUE(contains(windows("WinGIF").front(), "WinGIF - first.png"));
    const Lines bars = windows("Dialog");
    ASSERT_EQ(bars.size(), 1U);
    EXPECT_NE(bars.front().substr(0, bars.front().find(' ')), std::to_string(bar));

    // std::stoi reads the window id at the start of the line and stops at the blank. Button 103 on
    // the new bar closes both the viewer and the bar.
    pressOnBar(static_cast<std::int16_t>(std::stoi(bars.front())), 103); // Close
    EXPECT_TRUE(pathwise::testing::waitUntil([] { return windows("WinGIF").empty(); }, 10s));
    EXPECT_TRUE(windows("Dialog").empty());
}

// IDCANCEL ends the bar alone, and the viewer keeps running.
TEST_F(ImageViewerTest, EscEndsTheBarAndLeavesTheViewer) {
    const std::int16_t bar = CALLWINGIF(picture("first.png").c_str());
    ASSERT_GT(bar, 1);
    pressOnBar(bar, IDCANCEL); // what Esc in a dialog sends
    EXPECT_TRUE(pathwise::testing::waitUntil([] { return windows("Dialog").empty(); }, 10s));
    EXPECT_EQ(windows("WinGIF").size(), 1U);
}

// The name holds blanks, double and single quotes, &, $, ; and parentheses. The viewer's title
// must equal "WinGIF - " plus the name exactly, and the picture must still paint at 30 by 20.
TEST_F(ImageViewerTest, ANameWithBlanksQuotesAndShellCharactersIsOneArgument) {
    const std::filesystem::path folder = pictures_ / "my pictures";
    std::filesystem::create_directory(folder);
    const std::string name = "a \"quoted\" & $HOME; (1) 'x'.png";
    std::filesystem::copy_file(picture("first.png"), folder / name);
    ASSERT_GT(CALLWINGIF((folder / name).string().c_str()), 1);
    ASSERT_EQ(windows("WinGIF").size(), 1U);
    EXPECT_EQ(deskctlLine({"title", deskctlLine({"find", "WinGIF"})}), "WinGIF - " + name);
    EXPECT_TRUE(viewerPaintShows("bitmap 0 0 30 20 \"picture@1\""));
}

// A text file named .png still gets a bar. The viewer reports the failure in a message box titled
// "WinGIF" and keeps running.
TEST_F(ImageViewerTest, AFileThatIsNoPictureIsExplainedAndTheViewerStays) {
    const std::string notes = picture("notes.png");
    pathwise::testing::writeTextFile(notes, "not a picture\n");
    ASSERT_GT(CALLWINGIF(notes.c_str()), 1);
    std::string box;
    ASSERT_TRUE(pathwise::testing::waitUntil(
        [&] {
            // Keeps the last box line that carries the viewer's caption; polling ends once one is
            // found.
            for (const auto& line : deskctlLines({"msgboxes"}))
                if (contains(line, "\"WinGIF\""))
                    box = line;
            return !box.empty();
        },
        10s))
        << ::testing::PrintToString(deskctlLines({"windows"}));
    EXPECT_TRUE(contains(box, "\"Cannot show " + notes + ": ")) << box;
    // The box belongs to the viewer's program, not this one, so it is answered through deskctl by
    // the id that starts its line.
    ASSERT_EQ(pathwise::testing::runDeskctl({"answer", box.substr(0, box.find(' ')), "OK"}).status,
              0);
    EXPECT_TRUE(viewerPaintShows("Cannot show " + notes));
    EXPECT_EQ(windows("WinGIF").size(), 1U);
}

// A window of the viewer's class in this program, which records the
// commands it is given.
class RecordingViewer : public Window {
public:
    using Window::Window;
    std::vector<int> commands;

protected:
    // Records each command id and reports it as handled.
    bool dispatchCommand(int id) override {
        commands.push_back(id);
        return true;
    }
};

// The real viewer is closed, and a RecordingViewer of class WinGIF takes its place in this
// program. Each press then reaches it as 1040 followed by a size command: 1031 for button 102 and
// 1030 for button 101.
TEST_F(ImageViewerTest, TheBarPostsToWhicheverViewerRunsTwoCommandsForEachSize) {
    const std::int16_t bar = CALLWINGIF(picture("first.png").c_str());
    ASSERT_GT(bar, 1);
    ASSERT_EQ(pathwise::testing::runDeskctl({"close", deskctlLine({"find", "WinGIF"})}).status, 0);
    ASSERT_TRUE(pathwise::testing::waitUntil([] { return windows("WinGIF").empty(); }, 10s));
    RecordingViewer viewer(*app_);
    ASSERT_TRUE(viewer.create(WindowSpec{.className = "WinGIF", .title = "stand-in"}));
    pressOnBar(bar, 102); // 3X
    // The extra yield lets the viewer's window handle what the bar passed on before the next
    // press.
    app_->yield();
    pressOnBar(bar, 101); // 2X
    app_->yield();
    EXPECT_EQ(viewer.commands, (std::vector<int>{1040, 1031, 1040, 1030}));
}

} // namespace
} // namespace pathwise::lodestar
