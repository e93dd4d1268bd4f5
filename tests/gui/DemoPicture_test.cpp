// The README's first command on a machine without a display: the demo path
// (tools/show_demo.sh, what scripts/demo runs once it has built everything)
// under a virtual display and a desktop of its own, from the built tree.
// It must end with status 0 and a picture of the tracker following the
// viewer on the demo.

#include "TempDir.h"
#include "TextFiles.h"

#include <QColor>
#include <QImage>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace pathwise::testing {
namespace {

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Pixels of `colour` inside the rectangle.
int pixelsOf(const QImage& image, QColor colour, QRect where) {
    int count = 0;
    for (int y = where.top(); y <= where.bottom(); ++y)
        for (int x = where.left(); x <= where.right(); ++x)
            count += image.pixelColor(x, y) == colour ? 1 : 0;
    return count;
}

TEST(DemoPicture, TheDemoPathMakesAPictureOfTheTrackerFollowingTheViewer) {
    TempDir out;
    const auto picture = out / "demo-outline.png";
    const auto windows = out / "windows.txt";
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "
                                "PATHWISE_BUILD_DIR='" BUILD_DIR "' DEMO_PICTURE='" +
                                picture.string() + "' SCREENSHOT_WINDOWS='" + windows.string() +
                                "' bash '" SOURCE_DIR "/tools/show_demo.sh' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);

    const std::string listed = readAll(windows);
    EXPECT_TRUE(contains(listed, "TrackerMain \"Tracker: DEMO.HLP\"")) << listed;
    EXPECT_TRUE(contains(listed, "MS_WINHELP \"Help - examples/demo/DEMO.HLP\"")) << listed;

    QImage image;
    ASSERT_TRUE(image.load(QString::fromStdString(picture.string())));
    EXPECT_EQ(image.size(), QSize(1024, 768));
    // The outline fills the lower right corner (the window list's rectangle);
    // its selection bar has the demo's colour, BackGndColor=255,236,179.
    EXPECT_GT(pixelsOf(image, QColor(255, 236, 179), QRect(583, 419, 441, 349)), 100);
}

} // namespace
} // namespace pathwise::testing
