#pragma once

#include <array>
#include <cstdint>

namespace pathwise::tracker {

// A colour packed as 0x00BBGGRR: red in the low byte, then green, then blue.
using RgbColour = std::uint32_t;

[[nodiscard]] constexpr RgbColour PackRgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return RgbColour{red} | RgbColour{green} << 8 | RgbColour{blue} << 16;
}

// The values the outline and results windows paint with.
struct DisplaySettings {
    static constexpr int DefaultIndentPoints = 10;
    static constexpr int DefaultLineSpace = 16; // what a load takes when the project has none
    static constexpr int ColouredLevels = 7;    // LevelColors holds levels 0 to 6

    std::int16_t IndentPoints = DefaultIndentPoints; // pixels of indent per level
    std::int16_t LineSpace = 15;                     // pixel height of a row before any load
    RgbColour SelectionBarColor = PackRgb(0, 255, 255);
    std::array<RgbColour, ColouredLevels> LevelColors{};
    std::int16_t UseColours = 1;

    // The text colour of a row of the given level. Levels 7 to 9 share the
    // colour of level 6, the deepest one a project can set.
    [[nodiscard]] RgbColour ColourOfLevel(int level) const;
};

} // namespace pathwise::tracker
