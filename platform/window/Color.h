#pragma once

#include <cstdint>

namespace pathwise::window {

// A colour packed as 0x00BBGGRR, the layout that colour values have in messages
// and settings: red in the low byte, then green, then blue.
struct Color {
    std::uint32_t packed = 0;

    [[nodiscard]] static constexpr Color rgb(std::uint8_t red, std::uint8_t green,
                                             std::uint8_t blue) {
        return Color{static_cast<std::uint32_t>(red) | static_cast<std::uint32_t>(green) << 8 |
                     static_cast<std::uint32_t>(blue) << 16};
    }

    [[nodiscard]] constexpr std::uint8_t red() const { return packed & 0xFF; }
    [[nodiscard]] constexpr std::uint8_t green() const { return (packed >> 8) & 0xFF; }
    [[nodiscard]] constexpr std::uint8_t blue() const { return (packed >> 16) & 0xFF; }

    friend bool operator==(const Color&, const Color&) = default;
};

} // namespace pathwise::window
