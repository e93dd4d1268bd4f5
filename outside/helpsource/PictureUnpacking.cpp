#include "PictureUnpacking.h"

#include <algorithm>
#include <cstdint>

namespace pathwise::helpsource {

std::string UnpackRunLengths(std::string_view packed, std::size_t limit) {
    std::string out;
    for (std::size_t at = 0; at < packed.size() && out.size() < limit;) {
        const auto count = static_cast<std::uint8_t>(packed[at++]);
        const std::size_t n = std::min<std::size_t>(count & 0x7F, limit - out.size());
        if ((count & 0x80) != 0) {
            const std::size_t available = std::min(n, packed.size() - at);
            out.append(packed.substr(at, available));
            at += count & 0x7F;
        } else if (at < packed.size()) {
            out.append(n, packed[at++]);
        }
    }
    return out;
}

std::optional<std::string> UnpackLz77(std::string_view packed, std::size_t limit) {
    std::string out;
    for (std::size_t at = 0; at < packed.size() && out.size() < limit;) {
        const auto flags = static_cast<std::uint8_t>(packed[at++]);
        for (int bit = 0; bit < 8 && at < packed.size() && out.size() < limit; ++bit) {
            if ((flags & (1u << bit)) == 0) {
                out += packed[at++];
                continue;
            }
            if (packed.size() - at < 2)
                return out; // a copy cut off by the end
            const unsigned word = static_cast<std::uint8_t>(packed[at]) |
                                  static_cast<unsigned>(static_cast<std::uint8_t>(packed[at + 1]))
                                      << 8;
            at += 2;
            const std::size_t back = (word & 0x0FFF) + 1;
            const std::size_t length = std::min<std::size_t>((word >> 12) + 3, limit - out.size());
            if (back > out.size())
                return std::nullopt;
            for (std::size_t i = 0; i < length; ++i)
                out += out[out.size() - back];
        }
    }
    return out;
}

} // namespace pathwise::helpsource
