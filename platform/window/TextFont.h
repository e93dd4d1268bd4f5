#pragma once

#include <string>

namespace pathwise::window {

// A font for text drawn outside the paint context's one standard font, such
// as the formatted text of a help topic. A default TextFont is the standard
// font itself.
struct TextFont {
    enum class Family { standard, serif, sans, fixed };
    enum class Underline { none, solid, dotted };

    Family family = Family::standard;
    std::string face{}; // a face to prefer, such as "Arial"; empty: the family's own
    int halfPoints = 0; // the size in half points; 0: the standard font's size
    bool bold = false;
    bool italic = false;
    Underline underline = Underline::none;
    bool strikeOut = false;

    friend bool operator==(const TextFont&, const TextFont&) = default;
};

// The font as a word for paint records: its family, size and what it adds,
// joined by '-', such as "sans-28-bold-dotted" ("standard" alone for the
// standard font).
[[nodiscard]] std::string formatTextFont(const TextFont& font);

} // namespace pathwise::window
