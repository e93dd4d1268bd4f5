#pragma once

// The characters of a source, appended as UTF-8: bytes in the encoding of the
// font they are written in (a Windows code page, or a symbol font's own
// table) and Unicode code points (\uN).

#include <cstdint>
#include <string>

namespace pathwise::helpsource {

// How a font's bytes become characters.
struct Encoding {
    enum class Symbols { none, symbol, wingdings };

    int codePage = 1252;             // for Symbols::none
    Symbols symbols = Symbols::none; // a symbol font draws its own pictures for the bytes

    friend bool operator==(const Encoding&, const Encoding&) = default;
};

// The code page of a font table's \fcharsetN; `document` for the ANSI and
// default character sets and for one without a single-byte code page.
[[nodiscard]] int CodePageOfCharset(int charset, int document);

// The code point (any below 0x110000) in UTF-8.
void AppendUtf8(std::string& out, std::uint32_t codePoint);
// A byte of text; a code page this reader does not know reads as 1252.
void AppendCodePageByte(std::string& out, std::uint8_t byte, const Encoding& encoding);
// A code point outside Unicode, a surrogate or NUL adds nothing. In a
// symbol font, the private-use characters U+F020 to U+F0FF stand for its
// bytes, as word processors write them.
void AppendCodePoint(std::string& out, std::uint32_t codePoint, const Encoding& encoding = {});

} // namespace pathwise::helpsource
