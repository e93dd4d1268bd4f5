// Pictures read for the image viewer: each of the four formats, and files
// that cannot be shown, which give a reason instead of a picture.

#include "Picture.h"
#include "TempDir.h"
#include "TextFiles.h"

#include <QImage>
#include <gtest/gtest.h>

namespace pathwise::wingif {
namespace {

// A 1 x 1 GIF: Qt reads GIF files but does not write them.
const std::string kGif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00"
                       "!\xf9\x04\x01\x00\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02"
                       "D\x01\x00;",
                       43);

class PictureTest : public ::testing::Test {
protected:
    std::filesystem::path written(const char* name) {
        const auto file = dir_ / name;
        QImage image(30, 20, QImage::Format_RGB32);
        image.fill(Qt::red);
        EXPECT_TRUE(image.save(QString::fromStdString(file.string())));
        return file;
    }
    testing::TempDir dir_;
};

TEST_F(PictureTest, TheFourFormatsAreRead) {
    for (const char* name : {"red.png", "red.jpg", "red.bmp"}) {
        const Picture picture = ReadPicture(written(name));
        EXPECT_EQ(picture.image.size(), QSize(30, 20)) << name << ": " << picture.error;
    }
    testing::writeTextFile(dir_ / "dot.gif", kGif);
    const Picture gif = ReadPicture(dir_ / "dot.gif");
    EXPECT_EQ(gif.image.size(), QSize(1, 1)) << gif.error;
}

TEST_F(PictureTest, AFileThatCannotBeShownGivesAReason) {
    testing::writeTextFile(dir_ / "notes.png", "not a picture at all");
    struct Case {
        std::filesystem::path file;
        const char* reasonStart;
    };
    const Case cases[] = {
        {dir_ / "notes.png", "Cannot show "},
        {dir_ / "missing.png", "Cannot show "},
        {dir_.path(), "Cannot show "}, // a folder
        {"", "No picture file was named."},
    };
    for (const Case& c : cases) {
        const Picture picture = ReadPicture(c.file);
        EXPECT_TRUE(picture.image.isNull()) << c.file;
        EXPECT_EQ(picture.error.rfind(c.reasonStart, 0), 0U) << picture.error;
    }
}

} // namespace
} // namespace pathwise::wingif
