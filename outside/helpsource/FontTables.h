#pragma once

// A source's font table (\fonttbl) and colour table (\colortbl), filled
// entry by entry as the reader meets them, and the faces and colours that
// \fN and \cfN name.

#include "TextStyle.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace pathwise::helpsource {

class FontTables {
public:
    // ---- the font table: \fN, a family word, the name, ';'
    void startFont(int number);
    void setFamily(FontFamily family);
    void addToName(std::string_view utf8);
    void endFont();
    void setDefaultFont(int number) { defaultFont_ = number; }

    // ---- the colour table: \redN \greenN \blueN ';' (an empty entry: the text's own colour)
    void setRed(int value) { setComponent(pending_.red, value); }
    void setGreen(int value) { setComponent(pending_.green, value); }
    void setBlue(int value) { setComponent(pending_.blue, value); }
    void endColour();

    // The face of \fN; the default font's when there is no such font; -1:
    // the default font.
    [[nodiscard]] FontFace face(int number) const;
    // The colour of \cfN; none for 0, an empty entry or no such entry.
    [[nodiscard]] std::optional<TextColour> colour(int number) const;

private:
    void setComponent(std::uint8_t& component, int value);

    std::map<int, FontFace> fonts_;
    std::optional<int> pendingFont_;
    FontFace pendingFace_;
    int defaultFont_ = 0;
    std::vector<std::optional<TextColour>> colours_;
    TextColour pending_;
    bool pendingSet_ = false;
};

} // namespace pathwise::helpsource
