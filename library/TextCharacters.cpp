#include "TextCharacters.h"

#include <locale.h>
#include <optional>
#include <wctype.h>

namespace pathwise::lodestar {

namespace {

// The length of the UTF-8 sequence that starts with `lead`, or 0 for a byte
// that starts none.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if (lead >= 0xc2 && lead <= 0xdf)
        return 2;
    if (lead >= 0xe0 && lead <= 0xef)
        return 3;
    if (lead >= 0xf0 && lead <= 0xf4)
        return 4;
    return 0;
}

// The character at `offset` of a UTF-8 text; nothing when the bytes there are
// no valid sequence (a stray or missing continuation byte, an overlong form,
// a surrogate or a value beyond U+10FFFF).
std::optional<TextCharacter> utf8CharacterAt(std::string_view text, std::size_t offset) {
    const auto lead = static_cast<unsigned char>(text[offset]);
    const std::size_t length = sequenceLength(lead);
    if (length == 0 || offset + length > text.size())
        return std::nullopt;
    char32_t value = length == 1 ? lead : lead & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[offset + i]);
        if ((next & 0xc0) != 0x80)
            return std::nullopt;
        value = (value << 6) | (next & 0x3f);
    }
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < smallest[length] || value > 0x10ffff || (value >= 0xd800 && value <= 0xdfff))
        return std::nullopt;
    return TextCharacter{value, offset, length};
}

std::optional<std::vector<TextCharacter>> utf8Characters(std::string_view text) {
    std::vector<TextCharacter> characters;
    for (std::size_t offset = 0; offset < text.size();) {
        const auto character = utf8CharacterAt(text, offset);
        if (!character)
            return std::nullopt;
        characters.push_back(*character);
        offset += character->length;
    }
    return characters;
}

// The classification of every script, from the C library's UTF-8 locale;
// null where it is missing (then only ASCII has letters and digits).
locale_t unicodeClasses() {
    static const locale_t classes = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    return classes;
}

bool isAsciiLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAsciiDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::vector<TextCharacter> charactersOf(std::string_view text) {
    if (auto characters = utf8Characters(text))
        return std::move(*characters);
    std::vector<TextCharacter> bytes;
    bytes.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size(); ++offset)
        bytes.push_back({static_cast<unsigned char>(text[offset]), offset, 1});
    return bytes;
}

bool isLetter(char32_t c) {
    if (c < 0x80)
        return isAsciiLetter(c);
    const locale_t classes = unicodeClasses();
    return classes != locale_t{} && ::iswalpha_l(static_cast<wint_t>(c), classes) != 0;
}

bool isLetterOrDigit(char32_t c) {
    if (c < 0x80)
        return isAsciiLetter(c) || isAsciiDigit(c);
    const locale_t classes = unicodeClasses();
    return classes != locale_t{} && ::iswalnum_l(static_cast<wint_t>(c), classes) != 0;
}

std::string_view cutToBytes(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes)
        return text;
    std::size_t end = 0;
    for (const TextCharacter& c : charactersOf(text)) {
        if (c.offset + c.length > maxBytes)
            break;
        end = c.offset + c.length;
    }
    return text.substr(0, end);
}

std::string withControlCharactersBlanked(std::string_view text, std::size_t maxChars) {
    std::string cleaned;
    for (const TextCharacter& c : charactersOf(text)) {
        if (cleaned.size() == maxChars)
            break;
        cleaned += c.codePoint >= 32 && c.codePoint <= 126 ? static_cast<char>(c.codePoint) : ' ';
    }
    return cleaned;
}

} // namespace pathwise::lodestar
