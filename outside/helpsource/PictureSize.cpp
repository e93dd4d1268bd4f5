#include "PictureSize.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace pathwise::helpsource {

namespace {

constexpr int kLargest = 16384;
// A picture file larger than this is not read.
constexpr std::uintmax_t kLargestFile = 64u << 20;

std::uint32_t byteAt(std::string_view b, std::size_t i) {
    return static_cast<std::uint8_t>(b[i]);
}

std::uint32_t bigEndian16(std::string_view b, std::size_t i) {
    return byteAt(b, i) << 8 | byteAt(b, i + 1);
}

std::uint32_t bigEndian32(std::string_view b, std::size_t i) {
    return bigEndian16(b, i) << 16 | bigEndian16(b, i + 2);
}

std::uint32_t littleEndian16(std::string_view b, std::size_t i) {
    return byteAt(b, i) | byteAt(b, i + 1) << 8;
}

std::uint32_t littleEndian32(std::string_view b, std::size_t i) {
    return littleEndian16(b, i) | littleEndian16(b, i + 2) << 16;
}

std::optional<PictureSize> checked(std::int64_t width, std::int64_t height) {
    if (height < 0)
        height = -height; // a bitmap stored top row first
    if (width < 1 || height < 1 || width > kLargest || height > kLargest)
        return std::nullopt;
    return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<PictureSize> png(std::string_view b) {
    if (b.size() < 24 || b.substr(12, 4) != "IHDR")
        return std::nullopt;
    return checked(bigEndian32(b, 16), bigEndian32(b, 20));
}

std::optional<PictureSize> gif(std::string_view b) {
    if (b.size() < 10)
        return std::nullopt;
    return checked(littleEndian16(b, 6), littleEndian16(b, 8));
}

std::optional<PictureSize> bmp(std::string_view b) {
    if (b.size() < 26)
        return std::nullopt;
    if (littleEndian32(b, 14) == 12) // the oldest header: 16-bit sizes
        return checked(littleEndian16(b, 18), littleEndian16(b, 20));
    return checked(static_cast<std::int32_t>(littleEndian32(b, 18)),
                   static_cast<std::int32_t>(littleEndian32(b, 22)));
}

bool isFrameStart(std::uint32_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// The segments after the start marker, up to the first frame header.
std::optional<PictureSize> jpeg(std::string_view b) {
    std::size_t i = 2;
    while (i + 1 < b.size()) {
        if (byteAt(b, i) != 0xFF)
            return std::nullopt;
        const std::uint32_t marker = byteAt(b, i + 1);
        i += 2;
        if (marker == 0xFF) {
            --i; // a fill byte
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8))
            continue; // markers without a segment
        if (marker == 0xD9 || marker == 0xDA || i + 2 > b.size())
            return std::nullopt; // the image data came first
        const std::uint32_t length = bigEndian16(b, i);
        if (isFrameStart(marker))
            return i + 7 <= b.size() ? checked(bigEndian16(b, i + 5), bigEndian16(b, i + 3))
                                     : std::nullopt;
        if (length < 2)
            return std::nullopt;
        i += length;
    }
    return std::nullopt;
}

} // namespace

std::optional<PictureSize> ReadPictureSize(std::string_view b) {
    if (b.starts_with("\x89PNG\r\n\x1a\n"))
        return png(b);
    if (b.starts_with("GIF87a") || b.starts_with("GIF89a"))
        return gif(b);
    if (b.starts_with("BM"))
        return bmp(b);
    if (b.starts_with("\xFF\xD8"))
        return jpeg(b);
    return std::nullopt;
}

namespace {

std::optional<std::string> fileBytes(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error || size > kLargestFile)
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::int64_t signed16(std::string_view b, std::size_t i) {
    return static_cast<std::int16_t>(littleEndian16(b, i));
}

std::int64_t signed32(std::string_view b, std::size_t i) {
    return static_cast<std::int32_t>(littleEndian32(b, i));
}

} // namespace

std::optional<PictureSize> PictureSizeOfFile(const std::filesystem::path& file) {
    const auto bytes = fileBytes(file);
    return bytes ? ReadPictureSize(*bytes) : std::nullopt;
}

std::optional<PictureSize> ReadMetafileSize(std::string_view b) {
    if (b.size() >= 22 && littleEndian32(b, 0) == 0x9AC6CDD7) {
        const std::int64_t inch = littleEndian16(b, 14);
        if (inch == 0)
            return std::nullopt;
        return checked((signed16(b, 10) - signed16(b, 6)) * 96 / inch,
                       (signed16(b, 12) - signed16(b, 8)) * 96 / inch);
    }
    if (b.size() >= 44 && littleEndian32(b, 0) == 1 && b.substr(40, 4) == " EMF")
        return checked((signed32(b, 32) - signed32(b, 24)) * 96 / 2540,
                       (signed32(b, 36) - signed32(b, 28)) * 96 / 2540);
    return std::nullopt;
}

std::optional<PictureSize> MetafileSizeOfFile(const std::filesystem::path& file) {
    const auto bytes = fileBytes(file);
    return bytes ? ReadMetafileSize(*bytes) : std::nullopt;
}

} // namespace pathwise::helpsource
