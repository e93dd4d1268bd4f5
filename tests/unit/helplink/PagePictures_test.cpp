// The pictures of a topic's page as the viewer gives them to the host: a
// file beside the project by its path, an embedded picture by its bytes, a
// metafile (embedded or a file) as a framed box of its size, and a picture
// that is missing or unreadable left out, so that the page frames its name.

#include "HelpSourceReader.h"
#include "PagePictures.h"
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

} // namespace
} // namespace pathwise::winhelp
