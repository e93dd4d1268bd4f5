#include "Wire.h"

namespace pathwise::desktop {

void WireWriter::putLittle(std::uint64_t v, int size) {
    for (int i = 0; i < size; ++i)
        bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void WireWriter::put(const std::string& text) {
    put(static_cast<std::uint32_t>(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

bool WireReader::take(std::size_t size, std::uint64_t& v) {
    if (bytes_.size() - offset_ < size)
        return false;
    v = 0;
    for (std::size_t i = 0; i < size; ++i)
        v |= static_cast<std::uint64_t>(bytes_[offset_ + i]) << (8 * i);
    offset_ += size;
    return true;
}

bool WireReader::get(std::uint8_t& v) {
    std::uint64_t raw = 0;
    if (!take(1, raw))
        return false;
    v = static_cast<std::uint8_t>(raw);
    return true;
}

bool WireReader::get(bool& v) {
    std::uint8_t raw = 0;
    if (!get(raw) || raw > 1)
        return false;
    v = raw == 1;
    return true;
}

bool WireReader::get(std::uint16_t& v) {
    std::uint64_t raw = 0;
    if (!take(2, raw))
        return false;
    v = static_cast<std::uint16_t>(raw);
    return true;
}

bool WireReader::get(std::int16_t& v) {
    std::uint16_t raw = 0;
    if (!get(raw))
        return false;
    v = static_cast<std::int16_t>(raw);
    return true;
}

bool WireReader::get(std::uint32_t& v) {
    std::uint64_t raw = 0;
    if (!take(4, raw))
        return false;
    v = static_cast<std::uint32_t>(raw);
    return true;
}

bool WireReader::get(std::int32_t& v) {
    std::uint32_t raw = 0;
    if (!get(raw))
        return false;
    v = static_cast<std::int32_t>(raw);
    return true;
}

bool WireReader::get(std::uint64_t& v) {
    return take(8, v);
}

bool WireReader::get(std::string& text) {
    std::uint32_t size = 0;
    if (!get(size) || size > kMaxWireText || bytes_.size() - offset_ < size)
        return false;
    text.assign(reinterpret_cast<const char*>(bytes_.data() + offset_), size);
    offset_ += size;
    return true;
}

} // namespace pathwise::desktop
