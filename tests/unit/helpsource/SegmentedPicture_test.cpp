// Segmented hypergraphics read into a BMP file and hot spots: pictures
// written from a table by the test writer in each packing, one file
// assembled by hand byte by byte, and damaged files whose problems are told.

#include "SegmentedPicture.h"
#include "SegmentedPictureWriter.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace pathwise::helpsource {
namespace {

using namespace std::string_literals;
using testing::ShgHotSpot;
using testing::ShgPicture;
using Kind = SegmentHotSpot::Kind;

std::uint32_t at(const std::string& b, std::size_t offset, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | static_cast<std::uint8_t>(b[offset + static_cast<std::size_t>(i)]);
    return value;
}

// What a BMP file holds: "WxH, B bits, C colours" and its rows as stored.
struct BitmapSeen {
    std::string shape;
    std::string rows;
};

BitmapSeen seen(const std::string& bmp) {
    if (bmp.size() < 54 || bmp.substr(0, 2) != "BM")
        return {"not a BMP file", {}};
    return {std::to_string(at(bmp, 18, 4)) + "x" + std::to_string(at(bmp, 22, 4)) + ", " +
                std::to_string(at(bmp, 28, 2)) + " bits, " + std::to_string(at(bmp, 46, 4)) +
                " colours",
            bmp.substr(at(bmp, 10, 4))};
}

const std::vector<ShgHotSpot> kTwoSpots{
    {.kind = 0xE3, .left = 0, .top = 0, .width = 4, .height = 2, .name = "Oven", .target = "ovens"},
    {.kind = 0xE6,
     .left = 4,
     .top = 1,
     .width = 3,
     .height = 1,
     .name = "Rack",
     .target = "gl_rack>glossary"},
};
const std::vector<SegmentHotSpot> kTwoSpotsRead{
    {.kind = Kind::jump,
     .visible = true,
     .left = 0,
     .top = 0,
     .width = 4,
     .height = 2,
     .name = "Oven",
     .target = "ovens"},
    {.kind = Kind::popup,
     .visible = false,
     .left = 4,
     .top = 1,
     .width = 3,
     .height = 1,
     .name = "Rack",
     .target = "gl_rack>glossary"},
};

struct Row {
    const char* name;
    ShgPicture picture;
    std::string shape;
    std::string rows; // as the BMP file stores them
};

// Eight pixels a row, four rows: repeats for run lengths and copies for LZ77.
const std::string kEightBitRows = "\1\1\1\1\1\1\1\1"
                                  "\2\3\2\3\2\3\2\3"
                                  "\1\1\1\1\1\1\1\1"
                                  "\4\5\6\7\0\0\0\0"s;

const Row kRows[] = {
    {"AnUnpackedOneBitDib",
     {.packing = ShgPicture::Packing::none,
      .width = 8,
      .height = 2,
      .bits = 1,
      .colours = {0x000000, 0xFFFFFF},
      .pixels = "\xF0\0\0\0\x0F\0\0\0"s,
      .hotSpots = kTwoSpots},
     "8x2, 1 bits, 2 colours",
     "\xF0\0\0\0\x0F\0\0\0"s},
    {"ARunLengthEightBitDib",
     {.packing = ShgPicture::Packing::runLengths,
      .width = 8,
      .height = 4,
      .bits = 8,
      .colours = std::vector<std::uint32_t>(8, 0x808080),
      .pixels = kEightBitRows,
      .hotSpots = kTwoSpots},
     "8x4, 8 bits, 8 colours",
     kEightBitRows},
    {"AnLz77EightBitDib",
     {.packing = ShgPicture::Packing::lz77,
      .width = 8,
      .height = 4,
      .bits = 8,
      .colours = std::vector<std::uint32_t>(8, 0x808080),
      .pixels = kEightBitRows,
      .hotSpots = kTwoSpots},
     "8x4, 8 bits, 8 colours",
     kEightBitRows},
    {"AnLz77ThenRunLengthDib",
     {.packing = ShgPicture::Packing::lz77ThenRunLengths,
      .width = 8,
      .height = 4,
      .bits = 8,
      .colours = std::vector<std::uint32_t>(8, 0x808080),
      .pixels = kEightBitRows,
      .hotSpots = kTwoSpots},
     "8x4, 8 bits, 8 colours",
     kEightBitRows},
    // Rows top first, padded to two bytes; the BMP file has them bottom first, padded to four.
    {"ADeviceBitmapTurnedOver",
     {.type = ShgPicture::Type::deviceBitmap,
      .packing = ShgPicture::Packing::runLengths,
      .width = 16,
      .height = 2,
      .bits = 1,
      .pixels = "\xAA\xAA\x55\x55"s,
      .hotSpots = kTwoSpots},
     "16x2, 1 bits, 0 colours",
     "\x55\x55\0\0\xAA\xAA\0\0"s},
};

class SegmentedPictureTable : public ::testing::TestWithParam<Row> {};

TEST_P(SegmentedPictureTable, ReadsTheBitmapAndHotSpotsTheTableWrote) {
    const Row& row = GetParam();
    const SegmentedPictureRead read =
        ReadSegmentedPicture(testing::WriteSegmentedPicture({row.picture}));
    EXPECT_TRUE(read.problems.empty()) << read.problems.front();
    ASSERT_TRUE(read.picture);
    const BitmapSeen bitmap = seen(read.picture->bitmapFile);
    EXPECT_EQ(bitmap.shape, row.shape);
    EXPECT_EQ(bitmap.rows, row.rows);
    EXPECT_EQ(read.picture->width, row.picture.width);
    EXPECT_EQ(read.picture->height, row.picture.height);
    EXPECT_EQ(read.picture->hotSpots, kTwoSpotsRead);
}

INSTANTIATE_TEST_SUITE_P(Packings, SegmentedPictureTable, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Written from the format's description, not by the test writer.
TEST(SegmentedPictureTest, AHandAssembledFileIsReadByteForByte) {
    const std::string file = "lP"s               // 0: the magic of a segmented hypergraphic
                             "\x01\x00"s         // 2: one picture
                             "\x08\x00\x00\x00"s // 4: the picture at offset 8
                             "\x06"s             // 8 (picture 0): a device-independent bitmap
                             "\x02"s             // 1: packed with LZ77
                             "\xC0\x00"s
                             "\xC0\x00"s // 2: 96 dpi across and down (compressed longs: 96 * 2)
                             "\x02"s     // 6: one plane (compressed short: 1 * 2)
                             "\x02"s     // 7: one bit a pixel
                             "\x10\x00"s
                             "\x04\x00"s // 8: 8 by 2 pixels
                             "\x04\x00"s
                             "\x00\x00"s             // 12: two colours used, none important
                             "\x10\x00"s             // 16: eight bytes of packed data
                             "\x7C\x00"s             // 18: 62 bytes of hot spots
                             "\x24\x00\x00\x00"s     // 20: packed data at 36
                             "\x2C\x00\x00\x00"s     // 24: hot spots at 44
                             "\x00\x00\x00\x00"s     // 28: colour 0 black
                             "\xFF\xFF\xFF\x00"s     // 32: colour 1 white
                             "\x20"s                 // 36: LZ77 flags: the sixth item is a copy
                             "\xF0\x00\x00\x00\x0F"s //     five bytes as they are
                             "\x03\x00"s             //     copy 3 bytes from 4 back: 00 00 00
                             "\x01"s                 // 44: the hot spot block's version
                             "\x02\x00"s             //     two hot spots
                             "\x00\x00\x00\x00"s     //     no macro data
                             "\xE3\x00\x00"s         //     a visible jump
                             "\x00\x00\x00\x00\x04\x00\x02\x00"s // at 0,0, 4 by 2
                             "\x12\x34\x56\x78"s                 //     its context's hash
                             "\xCC\x04\x00"s                     //     an invisible macro
                             "\x04\x00\x00\x00\x04\x00\x02\x00"s // at 4,0, 4 by 2
                             "\x00\x00\x00\x00"s                 //     no hash for a macro
                             "spot1\0intro\0"s                   //     the jump's name and context
                             "spot2\0Exit()\0"s;                 //     the macro's name and macro
    const SegmentedPictureRead read = ReadSegmentedPicture(file);
    EXPECT_TRUE(read.problems.empty()) << read.problems.front();
    ASSERT_TRUE(read.picture);
    const BitmapSeen bitmap = seen(read.picture->bitmapFile);
    EXPECT_EQ(bitmap.shape, "8x2, 1 bits, 2 colours");
    EXPECT_EQ(bitmap.rows, "\xF0\0\0\0\x0F\0\0\0"s);
    EXPECT_EQ(read.picture->bitmapFile.substr(54, 8), "\0\0\0\0\xFF\xFF\xFF\0"s);
    EXPECT_EQ(read.picture->hotSpots, (std::vector<SegmentHotSpot>{{.kind = Kind::jump,
                                                                    .visible = true,
                                                                    .left = 0,
                                                                    .top = 0,
                                                                    .width = 4,
                                                                    .height = 2,
                                                                    .name = "spot1",
                                                                    .target = "intro"},
                                                                   {.kind = Kind::macro,
                                                                    .visible = false,
                                                                    .left = 4,
                                                                    .top = 0,
                                                                    .width = 4,
                                                                    .height = 2,
                                                                    .name = "spot2",
                                                                    .target = "Exit()"}}));
}

TEST(SegmentedPictureTest, OfSeveralResolutionsTheOneForTheScreenIsShown) {
    ShgPicture coarse{.dpi = 48,
                      .width = 8,
                      .height = 1,
                      .bits = 1,
                      .colours = {0, 0xFFFFFF},
                      .pixels = "\xFF\0\0\0"s};
    ShgPicture screen{.dpi = 96,
                      .width = 16,
                      .height = 1,
                      .bits = 1,
                      .colours = {0, 0xFFFFFF},
                      .pixels = "\x0F\x0F\0\0"s};
    const SegmentedPictureRead read =
        ReadSegmentedPicture(testing::WriteSegmentedPicture({coarse, screen}, true));
    ASSERT_TRUE(read.picture);
    EXPECT_EQ(read.picture->width, 16);
}

TEST(SegmentedPictureTest, AMetafileIsItsSizeAndHotSpots) {
    const SegmentedPictureRead read =
        ReadSegmentedPicture(testing::WriteSegmentedPicture({{.type = ShgPicture::Type::metafile,
                                                              .width = 1440,
                                                              .height = 720,
                                                              .pixels = "records",
                                                              .mappingMode = 6,
                                                              .hotSpots = kTwoSpots}}));
    ASSERT_TRUE(read.picture);
    EXPECT_TRUE(read.picture->metafile());
    EXPECT_EQ(read.picture->width, 96);
    EXPECT_EQ(read.picture->height, 48);
    EXPECT_EQ(read.picture->hotSpots, kTwoSpotsRead);
}

struct Damage {
    const char* name;
    std::string file;
    bool shown;
    std::string problem;
};

TEST(SegmentedPictureTest, DamagedFilesTellTheirProblem) {
    const std::string good = testing::WriteSegmentedPicture({{.packing = ShgPicture::Packing::none,
                                                              .width = 8,
                                                              .height = 2,
                                                              .bits = 1,
                                                              .colours = {0, 0xFFFFFF},
                                                              .pixels = "\xF0\0\0\0\x0F\0\0\0"s,
                                                              .hotSpots = kTwoSpots}});
    std::string unknownPacking = good;
    unknownPacking[9] = '\x07';
    const Damage rows[] = {
        {"NotOne", "GIF89a", false, "not a segmented hypergraphic"},
        {"CutInTheHeader", good.substr(0, 14), false, "a picture's header is cut off or damaged"},
        {"UnknownPacking", unknownPacking, false, "a picture has an unknown packing 7"},
        {"CutInTheHotSpots", good.substr(0, good.size() - 3), true,
         "the hot spot block is cut off"},
        {"NoPictures", "lP\0\0"s, false, "the file holds no picture"},
    };
    for (const Damage& row : rows) {
        const SegmentedPictureRead read = ReadSegmentedPicture(row.file);
        EXPECT_EQ(read.picture.has_value(), row.shown) << row.name;
        ASSERT_FALSE(read.problems.empty()) << row.name;
        EXPECT_EQ(read.problems.front(), row.problem) << row.name;
    }
}

} // namespace
} // namespace pathwise::helpsource
