#pragma once

// A segmented hypergraphic (.SHG) or multi-resolution bitmap (.MRB), as a
// hot spot editor writes it: a word "lP" (0x506C; "lp", 0x706C, for several
// resolutions), the number of pictures (word), and a double word offset of
// each picture from the start of the file.
//
// A picture starts with its type (byte: 5 a device bitmap, 6 a
// device-independent bitmap, 8 a metafile) and its packing (byte: 0 none,
// 1 run lengths, 2 LZ77, 3 LZ77 then run lengths; see PictureUnpacking.h).
// A bitmap goes on with compressed numbers (see ByteCursor.h): dots per inch
// across and down (long), planes and bits a pixel (short), width, height,
// colours used, colours important, the packed data's size and the hot spot
// block's size (long); then the double word offsets, from the picture's
// start, of the packed data and of the hot spot block; a
// device-independent bitmap then has its colours (four bytes each: blue,
// green, red, 0; as many as it uses, else 2 to the power of its bits a
// pixel up to 8 bits). A metafile goes on with its mapping mode
// (compressed short), its width and height (words), its unpacked size, its
// packed size and its hot spot block's size (compressed longs), and the two
// offsets.
//
// Rows of a device-independent bitmap stand bottom first, each padded to
// four bytes; rows of a device bitmap top first, padded to two.

#include "SegmentHotSpots.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pathwise::helpsource {

struct SegmentedPicture {
    // The picture as a BMP file's bytes; empty for a metafile, which is only
    // shown as a framed box of its size.
    std::string bitmapFile{};
    int width = 0; // pixels of a 96 dots-per-inch screen
    int height = 0;
    std::vector<SegmentHotSpot> hotSpots{};

    [[nodiscard]] bool metafile() const { return bitmapFile.empty(); }
};

struct SegmentedPictureRead {
    std::optional<SegmentedPicture> picture; // nothing when no picture could be read
    std::vector<std::string> problems{};     // what was wrong, read or not
};

// Whether the bytes start like a segmented hypergraphic.
[[nodiscard]] bool IsSegmentedPicture(std::string_view bytes);

// The picture best for a 96 dots-per-inch screen: of the bitmaps the one
// whose resolution is nearest (the first of equals), else the first
// metafile.
[[nodiscard]] SegmentedPictureRead ReadSegmentedPicture(std::string_view bytes);

} // namespace pathwise::helpsource
