#include "BitmapFile.h"

#include <cstdint>

namespace pathwise::helpsource {

namespace {

constexpr std::size_t kFileHeader = 14;
constexpr std::size_t kInfoHeader = 40;
constexpr std::size_t kCoreHeader = 12;
constexpr int kLargest = 16384;
constexpr std::uint32_t kBitFields = 3;

std::uint32_t littleEndian(std::string_view b, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | static_cast<std::uint8_t>(b[at + static_cast<std::size_t>(i)]);
    return value;
}

void put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::string fileHeader(std::size_t fileSize, std::size_t bitsOffset) {
    std::string out = "BM";
    put(out, static_cast<std::uint32_t>(fileSize), 4);
    put(out, 0, 4);
    put(out, static_cast<std::uint32_t>(bitsOffset), 4);
    return out;
}

// The bytes of the colour table after a DIB's header.
std::optional<std::size_t> colourTableSize(std::string_view dib, std::size_t header) {
    if (header == kCoreHeader) {
        const std::uint32_t bits = littleEndian(dib, 10, 2);
        return bits <= 8 ? (std::size_t{1} << bits) * 3 : 0;
    }
    const std::uint32_t bits = littleEndian(dib, 14, 2);
    const std::uint32_t compression = littleEndian(dib, 16, 4);
    const std::uint32_t used = littleEndian(dib, 32, 4);
    std::size_t colours = used != 0 ? used : bits <= 8 ? std::size_t{1} << bits : 0;
    if (colours > 256)
        return std::nullopt;
    std::size_t size = colours * 4;
    if (compression == kBitFields && header == kInfoHeader)
        size += 12; // the three masks
    return size;
}

} // namespace

std::optional<std::string> BitmapFileOfDib(std::string_view dib) {
    if (dib.size() < kCoreHeader)
        return std::nullopt;
    const std::size_t header = littleEndian(dib, 0, 4);
    if (header != kCoreHeader && (header < kInfoHeader || header > 124 || dib.size() < header))
        return std::nullopt;
    const auto colours = colourTableSize(dib, header);
    if (!colours || header + *colours >= dib.size())
        return std::nullopt;
    std::string file = fileHeader(kFileHeader + dib.size(), kFileHeader + header + *colours);
    file += dib;
    return file;
}

std::optional<std::string> BitmapFileOfDeviceBitmap(std::string_view bits,
                                                    const DeviceBitmap& bitmap) {
    const int depth = bitmap.bitsPerPixel;
    if ((depth != 1 && depth != 24 && depth != 32) || bitmap.width < 1 || bitmap.height < 1 ||
        bitmap.width > kLargest || bitmap.height > kLargest)
        return std::nullopt;
    const auto width = static_cast<std::size_t>(bitmap.width);
    const auto height = static_cast<std::size_t>(bitmap.height);
    const std::size_t rowBytes = (width * static_cast<std::size_t>(depth) + 7) / 8;
    const std::size_t sourceStride = bitmap.widthBytes > 0
                                         ? static_cast<std::size_t>(bitmap.widthBytes)
                                         : (rowBytes + 1) / 2 * 2;
    const std::size_t stride = (rowBytes + 3) / 4 * 4;
    if (sourceStride < rowBytes || bits.size() / sourceStride < height)
        return std::nullopt;
    const std::size_t colours = depth == 1 ? 8 : 0;
    const std::size_t offset = kFileHeader + kInfoHeader + colours;
    std::string file = fileHeader(offset + stride * height, offset);
    put(file, kInfoHeader, 4);
    put(file, static_cast<std::uint32_t>(width), 4);
    put(file, static_cast<std::uint32_t>(height), 4);
    put(file, 1, 2);
    put(file, static_cast<std::uint32_t>(depth), 2);
    for (int field = 0; field < 6; ++field) // no compression, sizes and colours by default
        put(file, 0, 4);
    if (depth == 1) {
        put(file, 0x000000, 4);
        put(file, 0xFFFFFF, 4);
    }
    file.reserve(offset + stride * height);
    for (std::size_t row = height; row-- > 0;) {
        file += bits.substr(row * sourceStride, rowBytes);
        file.append(stride - rowBytes, '\0');
    }
    return file;
}

} // namespace pathwise::helpsource
