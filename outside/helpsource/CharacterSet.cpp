#include "CharacterSet.h"

#include "CodePageTables.h"

#include <algorithm>
#include <array>
#include <utility>

namespace pathwise::helpsource {

namespace {

using Pair = std::pair<int, int>;

// \fcharset to code page, for the character sets with a single-byte code page.
constexpr std::array<Pair, 12> kCharsets{{
    {77, 10000}, // Macintosh
    {161, 1253}, // Greek
    {162, 1254}, // Turkish
    {163, 1258}, // Vietnamese
    {177, 1255}, // Hebrew
    {178, 1256}, // Arabic
    {186, 1257}, // Baltic
    {204, 1251}, // Cyrillic
    {222, 874},  // Thai
    {238, 1250}, // Central European
    {254, 437},  // PC 437
    {255, 437},  // OEM
}};

// The symbol font's characters from 0x20 to 0xFF; 0 where it draws a piece of
// a larger sign (brackets, integrals) that stands for no character alone.
constexpr std::array<std::uint16_t, 224> kSymbol{
    0x0020, 0x0021, 0x2200, 0x0023, 0x2203, 0x0025, 0x0026, 0x220B, 0x0028, 0x0029, 0x2217, 0x002B,
    0x002C, 0x2212, 0x002E, 0x002F, 0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F, 0x2245, 0x0391, 0x0392, 0x03A7,
    0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F,
    0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396, 0x005B,
    0x2234, 0x005D, 0x22A5, 0x005F, 0x203E, 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3,
    0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF, 0x03C0, 0x03B8, 0x03C1, 0x03C3,
    0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6, 0x007B, 0x007C, 0x007D, 0x223C, 0x0000,
    0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000,
    0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000,
    0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x20AC, 0x03D2, 0x2032, 0x2264,
    0x2044, 0x221E, 0x0192, 0x2663, 0x2666, 0x2665, 0x2660, 0x2194, 0x2190, 0x2191, 0x2192, 0x2193,
    0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022, 0x00F7, 0x2260, 0x2261, 0x2248,
    0x2026, 0x23D0, 0x23AF, 0x21B5, 0x2135, 0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205, 0x2229,
    0x222A, 0x2283, 0x2287, 0x2284, 0x2282, 0x2286, 0x2208, 0x2209, 0x2220, 0x2207, 0x00AE, 0x00A9,
    0x2122, 0x220F, 0x221A, 0x22C5, 0x00AC, 0x2227, 0x2228, 0x21D4, 0x21D0, 0x21D1, 0x21D2, 0x21D3,
    0x25CA, 0x2329, 0x00AE, 0x00A9, 0x2122, 0x2211, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000,
    0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x232A, 0x222B, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000,
    0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000,
};

// The pictograph font's signs that lists and notes use; the others show as a bullet.
constexpr std::array<Pair, 12> kWingdings{{
    {0x6C, 0x25CF}, // black circle
    {0x6E, 0x25A0}, // black square
    {0x6F, 0x25A1}, // white square
    {0x71, 0x2751}, // shadowed white square
    {0x75, 0x25C6}, // black diamond
    {0x76, 0x2756}, // black diamond minus white x
    {0x9F, 0x2022}, // bullet
    {0xA7, 0x25AA}, // small black square
    {0xA8, 0x25FB}, // white medium square
    {0xD8, 0x27A2}, // arrowhead
    {0xFB, 0x2717}, // ballot x
    {0xFC, 0x2713}, // check mark
}};

std::uint32_t symbolOf(std::uint8_t byte, Encoding::Symbols symbols) {
    if (symbols == Encoding::Symbols::symbol)
        return byte >= 0x20 ? kSymbol[byte - 0x20] : 0;
    const auto it = std::find_if(kWingdings.begin(), kWingdings.end(),
                                 [byte](const Pair& p) { return p.first == byte; });
    return it != kWingdings.end() ? static_cast<std::uint32_t>(it->second) : 0x2022;
}

std::uint32_t codePointOf(std::uint8_t byte, const Encoding& encoding) {
    if (encoding.symbols != Encoding::Symbols::none)
        return symbolOf(byte, encoding.symbols);
    if (byte < 0x80)
        return byte;
    const UpperHalf* half = UpperHalfOf(encoding.codePage);
    if (half == nullptr)
        half = UpperHalfOf(1252);
    return (*half)[byte - 0x80];
}

} // namespace

int CodePageOfCharset(int charset, int document) {
    const auto it = std::find_if(kCharsets.begin(), kCharsets.end(),
                                 [charset](const Pair& p) { return p.first == charset; });
    return it != kCharsets.end() ? it->second : document;
}

void AppendUtf8(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void AppendCodePoint(std::string& out, std::uint32_t c, const Encoding& encoding) {
    if (encoding.symbols != Encoding::Symbols::none && c >= 0xF020 && c <= 0xF0FF)
        c = symbolOf(static_cast<std::uint8_t>(c - 0xF000), encoding.symbols);
    if (c == 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return;
    AppendUtf8(out, c);
}

void AppendCodePageByte(std::string& out, std::uint8_t byte, const Encoding& encoding) {
    const std::uint32_t c = codePointOf(byte, encoding);
    if (c != 0)
        AppendUtf8(out, c);
}

} // namespace pathwise::helpsource
