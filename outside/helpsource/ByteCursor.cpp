#include "ByteCursor.h"

namespace pathwise::helpsource {

std::optional<std::uint32_t> ByteCursor::number(int bytes) {
    const auto count = static_cast<std::size_t>(bytes);
    if (failed_ || bytes_.size() - at_ < count) {
        failed_ = true;
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (std::size_t i = count; i-- > 0;)
        value = value << 8 | static_cast<std::uint8_t>(bytes_[at_ + i]);
    at_ += count;
    return value;
}

std::optional<std::uint32_t> ByteCursor::peekByte() const {
    if (failed_ || at_ >= bytes_.size())
        return std::nullopt;
    return static_cast<std::uint8_t>(bytes_[at_]);
}

std::optional<std::uint32_t> ByteCursor::compressedShort() {
    const auto first = peekByte();
    if (!first) {
        failed_ = true;
        return std::nullopt;
    }
    const auto value = number((*first & 1) != 0 ? 2 : 1);
    return value ? std::optional(*value >> 1) : std::nullopt;
}

std::optional<std::uint32_t> ByteCursor::compressedLong() {
    const auto first = peekByte();
    if (!first) {
        failed_ = true;
        return std::nullopt;
    }
    const auto value = number((*first & 1) != 0 ? 4 : 2);
    return value ? std::optional(*value >> 1) : std::nullopt;
}

std::optional<std::string> ByteCursor::zeroEnded() {
    if (failed_)
        return std::nullopt;
    const std::size_t end = bytes_.find('\0', at_);
    if (end == std::string_view::npos) {
        failed_ = true;
        return std::nullopt;
    }
    std::string text(bytes_.substr(at_, end - at_));
    at_ = end + 1;
    return text;
}

std::optional<std::string_view> ByteCursor::take(std::size_t count) {
    if (failed_ || bytes_.size() - at_ < count) {
        failed_ = true;
        return std::nullopt;
    }
    const std::string_view part = bytes_.substr(at_, count);
    at_ += count;
    return part;
}

} // namespace pathwise::helpsource
