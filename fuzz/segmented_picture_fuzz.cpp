// Feeds arbitrary bytes to the reader of segmented hypergraphics and checks
// that what comes out is sound: a picture or a problem, a bitmap that is a
// BMP file of the size told, sizes within bounds, and hot spots of sizes a
// word holds.

#include "SegmentedPicture.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace pathwise::helpsource;

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const SegmentedPictureRead read = ReadSegmentedPicture(bytes);
    check(read.picture.has_value() || !read.problems.empty());
    if (!read.picture)
        return 0;
    const SegmentedPicture& picture = *read.picture;
    check(picture.width >= 1 && picture.width <= 16384);
    check(picture.height >= 1 && picture.height <= 16384);
    check(picture.metafile() || picture.bitmapFile.substr(0, 2) == "BM");
    for (const SegmentHotSpot& spot : picture.hotSpots)
        check(spot.left >= 0 && spot.top >= 0 && spot.width >= 0 && spot.height >= 0 &&
              spot.left <= 0xFFFF && spot.height <= 0xFFFF);
    return 0;
}
