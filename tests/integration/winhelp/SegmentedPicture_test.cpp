// A segmented hypergraphic in a topic of a help project: the viewer shows
// its bitmap, and a click inside its jump hot spot shows the topic the hot
// spot names.

#include "ChildProcess.h"
#include "Deskctl.h"
#include "SegmentedPictureWriter.h"
#include "TempDir.h"
#include "TextFiles.h"
#include "ViewerProcessTest.h"
#include "WaitUntil.h"
#include "helplink/HelpWindows.h"
#include "window/Application.h"
#include "window/HeadlessHost.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace pathwise::tracker {
namespace {

using namespace window;
using namespace std::chrono_literals;
using Lines = std::vector<std::string>;
using testing::contains;

// A 64 by 32 picture whose left half jumps to the ovens' topic.
std::string mapPicture() {
    return testing::WriteSegmentedPicture({{.packing = testing::ShgPicture::Packing::runLengths,
                                            .width = 64,
                                            .height = 32,
                                            .bits = 1,
                                            .colours = {0x000000, 0xFFFFFF},
                                            .pixels = std::string(8 * 32, '\x0F'),
                                            .hotSpots = {{.kind = 0xE7,
                                                          .left = 0,
                                                          .top = 0,
                                                          .width = 32,
                                                          .height = 32,
                                                          .name = "Ovens",
                                                          .target = "ovens"}}}});
}

class SegmentedPictureTest : public ViewerProcessTest {
protected:
    testing::TempDir dir_;

    void SetUp() override {
        testing::writeTextFile(dir_ / "BAKERY.HPJ", "[OPTIONS]\nTITLE=Bakery Help\nCONTENTS=start\n"
                                                    "HLP=BAKERY.HLP\n\n[FILES]\nBAKERY.RTF\n");
        testing::writeTextFile(
            dir_ / "BAKERY.RTF",
            "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\fs20\n"
            "#{\\footnote start}${\\footnote The bakery} The bakery\\par\n"
            "\\{bmc map.shg\\}\\par\n\\page\n"
            "#{\\footnote ovens}${\\footnote Ovens} Deck ovens bake bread on stone.\\par\n}");
        testing::writeTextFile(dir_ / "MAP.SHG", mapPicture());
        ViewerProcessTest::SetUp();
        startViewer((dir_ / "BAKERY.HLP").string());
    }

    // Waits until a line of the main window's paint holds the part; that line.
    std::string lineHolding(const std::string& part) {
        std::string found;
        (void)testing::waitUntil(
            [&] {
                for (const std::string& line : paint())
                    if (contains(line, part))
                        return !(found = line).empty();
                return false;
            },
            10s);
        return found;
    }

    void click(int x, int y) {
        (void)testing::deskctlLines(
            {"click", std::to_string(mainWindow()), std::to_string(x), std::to_string(y)});
    }
};

TEST_F(SegmentedPictureTest, AClickInsideTheJumpHotSpotShowsItsTopic) {
    // "bitmap X Y W H "key"", the key the picture's path.
    const std::string picture = lineHolding("MAP.SHG");
    ASSERT_FALSE(picture.empty()) << testing::joinedLines(paint());
    std::istringstream fields(picture.substr(picture.find(' ')));
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    fields >> x >> y >> width >> height;
    EXPECT_EQ(width, 64);
    EXPECT_EQ(height, 32);

    click(x + 48, y + 16); // the right half: no hot spot
    click(x + 8, y + 16);
    const std::string ovens = lineHolding("Deck ovens bake bread on stone.");
    EXPECT_FALSE(ovens.empty()) << testing::joinedLines(paint());
}

} // namespace
} // namespace pathwise::tracker
