#include "EmbeddedPicture.h"

#include "PictureSize.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace pathwise::helpsource {

namespace {

// A picture's data beyond this many bytes is not kept (the picture shows as unreadable).
constexpr std::size_t kLargestPicture = 64u << 20;
constexpr int kLongestTwips = 31680;

constexpr std::array<std::int8_t, 256> kHexValues = [] {
    std::array<std::int8_t, 256> values{};
    values.fill(-1);
    for (int c = '0'; c <= '9'; ++c)
        values[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - '0');
    for (int c = 'a'; c <= 'f'; ++c)
        values[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - 'a' + 10);
    for (int c = 'A'; c <= 'F'; ++c)
        values[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - 'A' + 10);
    return values;
}();

} // namespace

void EmbeddedPicture::addHex(std::string_view digits) {
    if (bytes_.size() + digits.size() / 2 > kLargestPicture)
        return;
    bytes_.reserve(bytes_.size() + digits.size() / 2 + 1);
    for (const char c : digits) {
        const int value = kHexValues[static_cast<std::uint8_t>(c)];
        if (value < 0)
            continue; // spaces between the digits
        if (highNibble_ < 0) {
            highNibble_ = value;
            continue;
        }
        bytes_ += static_cast<char>(highNibble_ << 4 | value);
        highNibble_ = -1;
    }
}

void EmbeddedPicture::addBinary(std::string_view bytes) {
    if (bytes_.size() + bytes.size() <= kLargestPicture)
        bytes_ += bytes;
}

int EmbeddedPicture::scaled(int twips, int percent) const {
    const long long value = static_cast<long long>(twips) * std::clamp(percent, 1, 1000) / 100;
    return static_cast<int>(std::clamp<long long>(value, 0, kLongestTwips));
}

int EmbeddedPicture::metafileTwips(int hundredths, int percent) const {
    return scaled(static_cast<int>(std::clamp(hundredths, 0, 100000) * 1440LL / 2540), percent);
}

std::optional<PictureResource> EmbeddedPicture::finish(std::string name) const {
    PictureResource picture{.name = std::move(name)};
    switch (format_) {
    case Format::none:
        return std::nullopt;
    case Format::png:
    case Format::jpeg:
        picture.kind =
            format_ == Format::png ? PictureResource::Kind::png : PictureResource::Kind::jpeg;
        picture.bytes = bytes_;
        break;
    case Format::dib:
    case Format::deviceBitmap: {
        picture.kind = PictureResource::Kind::bitmap;
        auto file = format_ == Format::dib ? BitmapFileOfDib(bytes_)
                                           : BitmapFileOfDeviceBitmap(bytes_, device_);
        picture.bytes = file ? std::move(*file) : std::string();
        break;
    }
    case Format::metafile:
        picture.kind = PictureResource::Kind::metafile;
        picture.width =
            goalWidth_ > 0 ? scaled(goalWidth_, scaleX_) : metafileTwips(device_.width, scaleX_);
        picture.height =
            goalHeight_ > 0 ? scaled(goalHeight_, scaleY_) : metafileTwips(device_.height, scaleY_);
        return picture;
    }
    if (goalWidth_ > 0 && goalHeight_ > 0) {
        picture.width = scaled(goalWidth_, scaleX_);
        picture.height = scaled(goalHeight_, scaleY_);
    } else if (scaleX_ != 100 || scaleY_ != 100) {
        if (const auto size = ReadPictureSize(picture.bytes)) {
            picture.width = scaled(size->width * 15, scaleX_);
            picture.height = scaled(size->height * 15, scaleY_);
        }
    }
    return picture;
}

} // namespace pathwise::helpsource
