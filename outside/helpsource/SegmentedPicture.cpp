#include "SegmentedPicture.h"

#include "BitmapFile.h"
#include "ByteCursor.h"
#include "PictureUnpacking.h"

#include <algorithm>
#include <cstdint>

namespace pathwise::helpsource {

namespace {

constexpr std::uint32_t kDeviceBitmap = 5;
constexpr std::uint32_t kDib = 6;
constexpr std::uint32_t kMetafile = 8;
constexpr std::uint32_t kLargest = 16384;     // pixels either way
constexpr std::size_t kMostBytes = 64u << 20; // of a picture's unpacked data
constexpr std::size_t kInfoHeader = 40;
constexpr int kScreenDpi = 96;

struct PictureHeader {
    std::uint32_t type = 0;
    std::uint32_t packing = 0;
    std::uint32_t dpi = 0;
    std::uint32_t planes = 1;
    std::uint32_t bits = 1;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t colours = 0;
    std::uint32_t mappingMode = 0;
    std::uint32_t unpackedSize = 0;
    std::uint32_t packedSize = 0;
    std::uint32_t hotSpotSize = 0;
    std::uint32_t packedOffset = 0;
    std::uint32_t hotSpotOffset = 0;
    std::string_view colourTable{};
};

std::optional<PictureHeader> bitmapHeader(ByteCursor& c, PictureHeader h) {
    const auto dpi = c.compressedLong();
    (void)c.compressedLong(); // down: the same as across in practice
    const auto planes = c.compressedShort();
    const auto bits = c.compressedShort();
    const auto width = c.compressedLong();
    const auto height = c.compressedLong();
    const auto colours = c.compressedLong();
    (void)c.compressedLong(); // colours important
    const auto packedSize = c.compressedLong();
    const auto hotSpotSize = c.compressedLong();
    const auto packedOffset = c.dword();
    const auto hotSpotOffset = c.dword();
    if (c.failed())
        return std::nullopt;
    h.dpi = *dpi;
    h.planes = *planes;
    h.bits = *bits;
    h.width = *width;
    h.height = *height;
    h.colours = *colours;
    h.packedSize = *packedSize;
    h.hotSpotSize = *hotSpotSize;
    h.packedOffset = *packedOffset;
    h.hotSpotOffset = *hotSpotOffset;
    if (h.type == kDib) {
        const std::uint32_t count = h.colours != 0 ? h.colours : (h.bits <= 8 ? 1u << h.bits : 0);
        if (count > 256)
            return std::nullopt;
        const auto table = c.take(std::size_t{count} * 4);
        if (!table)
            return std::nullopt;
        h.colourTable = *table;
        h.colours = count;
    }
    return h;
}

std::optional<PictureHeader> metafileHeader(ByteCursor& c, PictureHeader h) {
    const auto mapping = c.compressedShort();
    const auto width = c.word();
    const auto height = c.word();
    const auto unpackedSize = c.compressedLong();
    const auto packedSize = c.compressedLong();
    const auto hotSpotSize = c.compressedLong();
    const auto packedOffset = c.dword();
    const auto hotSpotOffset = c.dword();
    if (c.failed())
        return std::nullopt;
    h.mappingMode = *mapping;
    h.width = *width;
    h.height = *height;
    h.unpackedSize = *unpackedSize;
    h.packedSize = *packedSize;
    h.hotSpotSize = *hotSpotSize;
    h.packedOffset = *packedOffset;
    h.hotSpotOffset = *hotSpotOffset;
    return h;
}

std::optional<PictureHeader> readHeader(std::string_view picture, std::string& problem) {
    ByteCursor c(picture);
    const auto type = c.byte();
    const auto packing = c.byte();
    if (!type || !packing) {
        problem = "a picture's header is cut off";
        return std::nullopt;
    }
    PictureHeader h{.type = *type, .packing = *packing};
    if (h.packing > 3) {
        problem = "a picture has an unknown packing " + std::to_string(h.packing);
        return std::nullopt;
    }
    std::optional<PictureHeader> read;
    if (h.type == kDeviceBitmap || h.type == kDib)
        read = bitmapHeader(c, h);
    else if (h.type == kMetafile)
        read = metafileHeader(c, h);
    else {
        problem = "a picture is of an unknown type " + std::to_string(h.type);
        return std::nullopt;
    }
    if (!read)
        problem = "a picture's header is cut off or damaged";
    return read;
}

// The part of the picture at an offset from its start, cut at its end.
std::string_view partOf(std::string_view picture, std::uint32_t offset, std::uint32_t size,
                        bool& cut) {
    if (offset > picture.size()) {
        cut = size > 0;
        return {};
    }
    const std::string_view rest = picture.substr(offset);
    cut = rest.size() < size;
    return rest.substr(0, size);
}

std::optional<std::string> unpacked(std::string_view packed, std::uint32_t packing,
                                    std::size_t need) {
    switch (packing) {
    case 0:
        return std::string(packed.substr(0, need));
    case 1:
        return UnpackRunLengths(packed, need);
    case 2:
        return UnpackLz77(packed, need);
    default: {
        // Run lengths at worst add one byte to 127.
        const auto runs = UnpackLz77(packed, need + need / 64 + 256);
        if (!runs)
            return std::nullopt;
        return UnpackRunLengths(*runs, need);
    }
    }
}

void put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::string dibHeader(const PictureHeader& h) {
    std::string dib;
    put(dib, kInfoHeader, 4);
    put(dib, h.width, 4);
    put(dib, h.height, 4);
    put(dib, 1, 2);
    put(dib, h.bits, 2);
    put(dib, 0, 4); // not compressed
    put(dib, 0, 4);
    put(dib, 0, 4);
    put(dib, 0, 4);
    put(dib, h.colours, 4);
    put(dib, 0, 4);
    dib += h.colourTable;
    return dib;
}

std::optional<std::string> bitmapFileOf(std::string_view picture, const PictureHeader& h,
                                        std::vector<std::string>& problems) {
    const bool dib = h.type == kDib;
    const bool bitsKnown = dib ? (h.bits == 1 || h.bits == 4 || h.bits == 8 || h.bits == 16 ||
                                  h.bits == 24 || h.bits == 32)
                               : (h.bits == 1 || h.bits == 24 || h.bits == 32);
    if (h.width < 1 || h.height < 1 || h.width > kLargest || h.height > kLargest || !bitsKnown ||
        h.planes != 1) {
        problems.push_back("a bitmap of " + std::to_string(h.width) + "x" +
                           std::to_string(h.height) + " pixels, " + std::to_string(h.planes) +
                           " plane(s) of " + std::to_string(h.bits) + " bit(s) is not shown");
        return std::nullopt;
    }
    const std::size_t rowBits = std::size_t{h.width} * h.bits;
    const std::size_t stride = dib ? (rowBits + 31) / 32 * 4 : (rowBits + 15) / 16 * 2;
    const std::size_t need = stride * h.height;
    if (need > kMostBytes) {
        problems.emplace_back("a bitmap is too large to show");
        return std::nullopt;
    }
    bool cut = false;
    const std::string_view packed = partOf(picture, h.packedOffset, h.packedSize, cut);
    auto pixels = unpacked(packed, h.packing, need);
    if (!pixels) {
        problems.emplace_back("a bitmap's packed data is damaged");
        return std::nullopt;
    }
    if (cut || pixels->size() < need) {
        problems.emplace_back("a bitmap's data is cut off");
        pixels->resize(need, '\0');
    }
    if (!dib)
        return BitmapFileOfDeviceBitmap(*pixels, {.width = static_cast<int>(h.width),
                                                  .height = static_cast<int>(h.height),
                                                  .bitsPerPixel = static_cast<int>(h.bits),
                                                  .widthBytes = static_cast<int>(stride)});
    return BitmapFileOfDib(dibHeader(h) + *pixels);
}

// A metafile's size in its mapping mode's units as pixels of a 96 dpi screen;
// the scaled modes are read as hundredths of a millimetre.
int metafilePixels(std::uint32_t units, std::uint32_t mappingMode) {
    double perInch = 2540.0;
    switch (mappingMode) {
    case 1:
        perInch = kScreenDpi;
        break; // pixels
    case 2:
        perInch = 254.0;
        break; // tenths of a millimetre
    case 4:
        perInch = 100.0;
        break; // hundredths of an inch
    case 5:
        perInch = 1000.0;
        break; // thousandths of an inch
    case 6:
        perInch = 1440.0;
        break; // twips
    default:
        break;
    }
    const double pixels = units * kScreenDpi / perInch;
    return static_cast<int>(std::clamp(pixels + 0.5, 1.0, static_cast<double>(kLargest)));
}

std::vector<SegmentHotSpot> hotSpotsOf(std::string_view picture, const PictureHeader& h,
                                       std::vector<std::string>& problems) {
    if (h.hotSpotSize == 0)
        return {};
    bool cut = false;
    const std::string_view block = partOf(picture, h.hotSpotOffset, h.hotSpotSize, cut);
    if (cut)
        problems.emplace_back("the hot spot block is cut off");
    SegmentHotSpotsRead read = ReadSegmentHotSpots(block);
    if (read.problem && !cut)
        problems.push_back(*read.problem);
    return std::move(read.hotSpots);
}

std::optional<SegmentedPicture> pictureOf(std::string_view picture, const PictureHeader& h,
                                          std::vector<std::string>& problems) {
    SegmentedPicture out;
    if (h.type == kMetafile) {
        out.width = metafilePixels(h.width, h.mappingMode);
        out.height = metafilePixels(h.height, h.mappingMode);
    } else {
        auto file = bitmapFileOf(picture, h, problems);
        if (!file)
            return std::nullopt;
        out.bitmapFile = std::move(*file);
        out.width = static_cast<int>(h.width);
        out.height = static_cast<int>(h.height);
    }
    out.hotSpots = hotSpotsOf(picture, h, problems);
    return out;
}

// Lower is better: bitmaps by their distance from the screen's resolution,
// metafiles after them.
long long preference(const PictureHeader& h) {
    if (h.type == kMetafile)
        return 1LL << 40;
    const long long dpi = h.dpi == 0 ? kScreenDpi : h.dpi;
    return dpi > kScreenDpi ? dpi - kScreenDpi : kScreenDpi - dpi;
}

} // namespace

bool IsSegmentedPicture(std::string_view bytes) {
    return bytes.size() >= 2 && bytes[0] == 'l' && (bytes[1] == 'P' || bytes[1] == 'p');
}

SegmentedPictureRead ReadSegmentedPicture(std::string_view bytes) {
    SegmentedPictureRead read;
    if (!IsSegmentedPicture(bytes)) {
        read.problems.emplace_back("not a segmented hypergraphic");
        return read;
    }
    ByteCursor cursor(bytes, 2);
    const auto count = cursor.word();
    if (!count || *count == 0) {
        read.problems.emplace_back(count ? "the file holds no picture" : "the file is cut off");
        return read;
    }
    struct Candidate {
        std::string_view picture;
        PictureHeader header;
    };
    std::vector<Candidate> candidates;
    for (std::uint32_t i = 0; i < *count; ++i) {
        const auto offset = cursor.dword();
        if (!offset) {
            read.problems.emplace_back("the list of pictures is cut off");
            break;
        }
        if (*offset >= bytes.size()) {
            read.problems.emplace_back("a picture lies beyond the end of the file");
            continue;
        }
        std::string problem;
        const std::string_view picture = bytes.substr(*offset);
        if (auto header = readHeader(picture, problem))
            candidates.push_back({picture, *header});
        else
            read.problems.push_back(std::move(problem));
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
        return preference(a.header) < preference(b.header);
    });
    for (const Candidate& candidate : candidates) {
        read.picture = pictureOf(candidate.picture, candidate.header, read.problems);
        if (read.picture)
            break;
    }
    return read;
}

} // namespace pathwise::helpsource
