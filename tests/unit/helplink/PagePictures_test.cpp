// The pictures of a topic's page as the viewer gives them to the host: a
// file beside the project by its path, an embedded picture by its bytes, a
// metafile (embedded or a file) as a framed box of its size, and a picture
// that is missing or unreadable left out, so that the page frames its name.

#include "HelpSourceReader.h"
#include "PagePictures.h"
#include "SegmentedPictureWriter.h"
#include "TempDir.h"
#include "TextFiles.h"
#include "window/HeadlessHost.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace pathwise::winhelp {
namespace {

using namespace std::string_literals;

class PictureHost : public window::HeadlessHost {
public:
    void addPicture(const std::string& name, const std::filesystem::path& file) override {
        added.push_back("file " + name + " " + file.filename().string());
    }
    void addPictureBytes(const std::string& name, std::string_view bytes) override {
        added.push_back("bytes " + std::to_string(bytes.size()) + (name.empty() ? " unnamed" : ""));
    }
    std::vector<std::string> added;
};

std::string described(const PagePictures& pictures) {
    std::string out;
    for (const auto& [name, picture] : pictures)
        out += name + ": " + std::to_string(picture.size.width) + "x" +
               std::to_string(picture.size.height) +
               (picture.framed() ? " framed \"" + picture.note + "\"" : "") + "\n";
    return out;
}

TEST(PagePicturesTest, EachKindOfPictureAsThePageShowsIt) {
    testing::TempDir dir;
    testing::writeTextFile(dir / "SACK.PNG",
                           "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x20\0\0\0\x10"s);
    // A placeable metafile two inches by one (1440 units an inch).
    testing::writeTextFile(dir / "PLAN.WMF",
                           "\xD7\xCD\xC6\x9A\0\0\0\0\0\0\x40\x0B\xA0\x05\xA0\x05\0\0\0\0\0\0"s);
    testing::writeTextFile(dir / "BAD.BMP", "not a bitmap");
    const auto topics = helpsource::ReadHelpSource(
        R"({\rtf1 \{bmc sack.png\}\{bml plan.wmf\}\{bmc bad.bmp\}\{bmc gone.bmp\})"
        R"({\pict\picwgoal300\pichgoal150\pngblip 89504e470d0a1a0a0000000d494844520000000200000002})"
        R"(\par\trowd\cellx1440\intbl {\pict\wmetafile8\picwgoal1440\pichgoal720 0100}\cell\row})");
    const helpsource::HelpSources sources(dir.path(), topics);
    PictureHost host;
    const PagePictures pictures = PicturesOfTopic(sources.topics().at(0), sources, host);
    EXPECT_EQ(described(pictures), "picture 1: 20x10\n"
                                   "picture 2: 96x48 framed \"metafile\"\n"
                                   "plan.wmf: 192x96 framed \"plan.wmf\"\n"
                                   "sack.png: 32x16\n");
    EXPECT_EQ(host.added, (std::vector<std::string>{
                              "file " + pictures.at("sack.png").key + " SACK.PNG", "bytes 24"}));
}

// A segmented hypergraphic is given to the host as its bitmap's bytes, its
// hot spots scaled to the size the picture is shown at and read as links.
TEST(PagePicturesTest, ASegmentedHypergraphicBringsItsHotSpots) {
    using helpsource::Link;
    testing::TempDir dir;
    testing::writeTextFile(dir / "MAP.SHG", testing::WriteSegmentedPicture(
                                                {{.packing = testing::ShgPicture::Packing::lz77,
                                                  .width = 16,
                                                  .height = 8,
                                                  .bits = 1,
                                                  .colours = {0, 0xFFFFFF},
                                                  .pixels = std::string(32, '\x55'),
                                                  .hotSpots = {{.kind = 0xE3,
                                                                .left = 0,
                                                                .top = 0,
                                                                .width = 8,
                                                                .height = 4,
                                                                .name = "a",
                                                                .target = "ovens>glossary"},
                                                               {.kind = 0xE6,
                                                                .left = 8,
                                                                .top = 4,
                                                                .width = 8,
                                                                .height = 4,
                                                                .name = "b",
                                                                .target = "gl_rack"},
                                                               {.kind = 0xCC,
                                                                .left = 0,
                                                                .top = 4,
                                                                .width = 8,
                                                                .height = 4,
                                                                .name = "c",
                                                                .target = "Exit()"}}}}));
    const auto topics = helpsource::ReadHelpSource(
        R"({\rtf1 \{bmc map.shg\}{\pict\picwgoal480\pichgoal240\pngblip 00}})");
    const helpsource::HelpSources sources(dir.path(), topics);
    PictureHost host;
    const PagePictures pictures = PicturesOfTopic(sources.topics().at(0), sources, host);
    ASSERT_TRUE(pictures.contains("map.shg"));
    const PagePicture& map = pictures.at("map.shg");
    EXPECT_EQ(described(pictures), "map.shg: 16x8\n");
    EXPECT_EQ(host.added, (std::vector<std::string>{"bytes 94"}));
    ASSERT_EQ(map.hotSpots.size(), 3u);
    EXPECT_EQ(map.hotSpots[0].box, (window::Rect{0, 0, 8, 4}));
    EXPECT_EQ(
        map.hotSpots[0].link,
        (Link{.kind = Link::Kind::jump, .target = "ovens", .window = "glossary", .file = {}}));
    EXPECT_TRUE(map.hotSpots[0].visible);
    EXPECT_EQ(map.hotSpots[1].box, (window::Rect{8, 4, 16, 8}));
    EXPECT_EQ(map.hotSpots[1].link,
              (Link{.kind = Link::Kind::popup, .target = "gl_rack", .window = {}, .file = {}}));
    EXPECT_FALSE(map.hotSpots[1].visible);
    EXPECT_EQ(map.hotSpots[2].link,
              (Link{.kind = Link::Kind::macro, .target = "Exit()", .window = {}, .file = {}}));
}

} // namespace
} // namespace pathwise::winhelp
