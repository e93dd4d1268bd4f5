#pragma once

// The characters of a text handed to the library. Texts are bytes: UTF-8
// where the whole text is valid UTF-8, otherwise one character per byte
// (Latin-1), as every program of the system reads texts.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pathwise::lodestar {

struct TextCharacter {
    char32_t codePoint;
    std::size_t offset; // where its bytes begin in the text
    std::size_t length; // how many bytes it has
};

[[nodiscard]] std::vector<TextCharacter> charactersOf(std::string_view text);

// Letters and digits of every script, as Unicode classifies them.
[[nodiscard]] bool isLetter(char32_t c);
[[nodiscard]] bool isLetterOrDigit(char32_t c);

// The longest beginning of `text` of at most `maxBytes` bytes that ends at a
// character's end, so a cut never leaves half a character.
[[nodiscard]] std::string_view cutToBytes(std::string_view text, std::size_t maxBytes);

// A copy with every character outside printable ASCII (32 to 126) as one
// space, of at most `maxChars` characters.
[[nodiscard]] std::string withControlCharactersBlanked(std::string_view text, std::size_t maxChars);

} // namespace pathwise::lodestar
