#pragma once

// How a piece of topic text looks, as the source's character formatting and
// its font and colour tables give it.

#include <cstdint>
#include <optional>
#include <string>

namespace pathwise::helpsource {

// The families of the font table (\froman, \fswiss, ...); `unknown` where a
// font names none, or the text names no font.
enum class FontFamily { unknown, roman, swiss, modern, script, decorative, technical };

struct FontFace {
    FontFamily family = FontFamily::unknown;
    std::string name{}; // as the font table writes it, such as "Arial"; may be empty

    friend bool operator==(const FontFace&, const FontFace&) = default;
};

struct TextColour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const TextColour&, const TextColour&) = default;
};

// RTF's size when a text gives none: 12 points.
inline constexpr int kDefaultHalfPoints = 24;

struct TextStyle {
    FontFace face{};
    int halfPoints = kDefaultHalfPoints; // \fs: the size in half points
    bool bold = false;
    bool italic = false;
    bool underline = false;             // \ul (a pop-up's hot spot when hidden text follows)
    bool doubleUnderline = false;       // \uldb (a jump's hot spot when hidden text follows)
    bool strike = false;                // \strike (also a jump's hot spot)
    std::optional<TextColour> colour{}; // \cf; none: the window's text colour

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

} // namespace pathwise::helpsource
