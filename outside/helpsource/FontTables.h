#pragma once

// A source's font table (\fonttbl) and colour table (\colortbl), filled
// entry by entry as the reader meets them, and the faces, encodings and
// colours that \fN and \cfN name.

#include "CharacterSet.h"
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
    void setCharset(int charset) { pendingEntry_.charset = charset; }
    void setCodePage(int codePage) { pendingEntry_.codePage = codePage; }
    void addToName(std::string_view utf8);
    void endFont();
    void setDefaultFont(int number) { defaultFont_ = number; }
    // The document's code page (\ansicpgN, \pc, \pca): a font without a
    // character set of its own writes in it.
    void setDocumentCodePage(int codePage) { documentCodePage_ = codePage; }

    // ---- the colour table: \redN \greenN \blueN ';' (an empty entry: the text's own colour)
    void setRed(int value) { setComponent(pending_.red, value); }
    void setGreen(int value) { setComponent(pending_.green, value); }
    void setBlue(int value) { setComponent(pending_.blue, value); }
    void endColour();

    // The face of \fN; the default font's when there is no such font; -1:
    // the default font.
    [[nodiscard]] FontFace face(int number) const;
    // How the bytes of text in \fN become characters.
    [[nodiscard]] Encoding encoding(int number) const;
    // The colour of \cfN; none for 0, an empty entry or no such entry.
    [[nodiscard]] std::optional<TextColour> colour(int number) const;

private:
    struct Font {
        FontFace face;
        int charset = -1; // \fcharset; -1: none given
        int codePage = 0; // \cpg; 0: none given
    };

    void setComponent(std::uint8_t& component, int value);
    [[nodiscard]] const Font* font(int number) const;

    std::map<int, Font> fonts_;
    std::optional<int> pendingFont_;
    Font pendingEntry_;
    int defaultFont_ = 0;
    int documentCodePage_ = 1252;
    std::vector<std::optional<TextColour>> colours_;
    TextColour pending_;
    bool pendingSet_ = false;
};

} // namespace pathwise::helpsource
