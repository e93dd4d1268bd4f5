// Picture sizes from the headers of the four kinds of file, and the files
// that have none.

#include "PictureSize.h"

#include <gtest/gtest.h>
#include <string>

namespace pathwise::helpsource {
namespace {

using namespace std::string_literals;

std::string bigEndian32(unsigned v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

std::string littleEndian32(int v) {
    const auto u = static_cast<unsigned>(v);
    return {char(u), char(u >> 8), char(u >> 16), char(u >> 24)};
}

std::string png(unsigned width, unsigned height) {
    return "\x89PNG\r\n\x1a\n"s + bigEndian32(13) + "IHDR" + bigEndian32(width) +
           bigEndian32(height) + "\x08\x06\0\0\0"s;
}

std::string bmp(int width, int height) {
    return "BM"s + std::string(12, '\0') + littleEndian32(40) + littleEndian32(width) +
           littleEndian32(height) + std::string(28, '\0');
}

std::string gif(int width, int height) {
    return "GIF89a"s + char(width) + char(width >> 8) + char(height) + char(height >> 8) +
           "\0\0\0"s;
}

// A start marker, an application segment, then the frame header.
std::string jpeg(int width, int height) {
    return "\xFF\xD8\xFF\xE0\x00\x06JFIF\xFF\xC0\x00\x0B\x08"s + char(height >> 8) + char(height) +
           char(width >> 8) + char(width) + "\x01\x01\x11\x00"s;
}

TEST(PictureSizeTest, EachKindOfFileGivesItsSize) {
    EXPECT_EQ(ReadPictureSize(png(120, 80)), (PictureSize{120, 80}));
    EXPECT_EQ(ReadPictureSize(bmp(32, -20)), (PictureSize{32, 20})); // stored top row first
    EXPECT_EQ(ReadPictureSize(gif(300, 2)), (PictureSize{300, 2}));
    EXPECT_EQ(ReadPictureSize(jpeg(640, 480)), (PictureSize{640, 480}));
}

TEST(PictureSizeTest, DamagedOrUnknownFilesHaveNone) {
    EXPECT_FALSE(ReadPictureSize(""));
    EXPECT_FALSE(ReadPictureSize("plain text"));
    EXPECT_FALSE(ReadPictureSize(png(120, 80).substr(0, 20)));
    EXPECT_FALSE(ReadPictureSize(png(0, 80)));
    EXPECT_FALSE(ReadPictureSize(png(100000, 80)));
    EXPECT_FALSE(ReadPictureSize(jpeg(64, 64).substr(0, 14)));
    EXPECT_FALSE(ReadPictureSize("\xFF\xD8\xFF\xDA\x00\x02"s)); // image data before any frame
    EXPECT_FALSE(ReadPictureSize("\xFF\xD8\xFF\xE0\x00\x00"s)); // a segment length of 0
}

} // namespace
} // namespace pathwise::helpsource
