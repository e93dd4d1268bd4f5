// The characters of a text: UTF-8 when the whole text is valid UTF-8, one
// character per byte otherwise; cuts that never split a character; control
// characters blanked.

#include "TextCharacters.h"

#include <gtest/gtest.h>

namespace pathwise::lodestar {
namespace {

// Checks four text helpers against fixed strings. charactersOf decides once, for the whole text,
// whether to decode UTF-8 or to give one character per byte, and the letter tests classify code
// points of any script. cutToBytes shortens a text without splitting a character, and
// withControlCharactersBlanked turns each character outside printable ASCII into one space and
// caps the length. codePoints collects the code point of each character that charactersOf yields,
// so a result can be compared with a UTF-32 literal.
std::u32string codePoints(std::string_view text) {
    std::u32string points;
    for (const TextCharacter& c : charactersOf(text))
        points += c.codePoint;
    return points;
}

TEST(TextCharacters, ValidUtf8IsReadAsUtf8AndAnythingElseByteForByte) {
    // Valid UTF-8 decodes to one code point per sequence, four-byte sequences included.
    EXPECT_EQ(codePoints("caf\xc3\xa9"), U"caf\u00e9");
    EXPECT_EQ(codePoints("\xe2\x80\x94\xf0\x9f\x8d\x9e"), U"\u2014\U0001F35E");
    // A lone 0xE9 is not valid UTF-8, so each byte is read as the character with that byte's
    // value.
    EXPECT_EQ(codePoints("caf\xe9"), U"caf\u00e9") << "Latin-1";
    // The first two bytes alone would decode to U+00E9, but the trailing lone 0xE9 makes the whole
    // text invalid, so every byte, those two included, becomes its own character.
    EXPECT_EQ(codePoints("\xc3\xa9\xe9"), U"\u00c3\u00a9\u00e9") << "one bad byte: all bytes";
    EXPECT_EQ(codePoints("\xc0\xaf"), U"\u00c0\u00af") << "an overlong form is no UTF-8";
    EXPECT_EQ(codePoints("\xed\xa0\x80"), U"\u00ed\u00a0\u0080") << "nor is a surrogate";
}

TEST(TextCharacters, LettersAndDigitsOfEveryScript) {
    struct Row {
        char32_t c;
        bool letter;
        bool letterOrDigit;
    };
    for (const Row row :
         {Row{U'a', true, true}, Row{U'Z', true, true}, Row{U'7', false, true},
          Row{U'_', false, false}, Row{U'\u00e9', true, true}, Row{U'\u00d7', false, false},
          Row{U'\u2014', false, false}, Row{U'\u4e2d', true, true}}) {
        // The casts make a failure message print the code point as a number.
        EXPECT_EQ(isLetter(row.c), row.letter) << static_cast<unsigned>(row.c);
        EXPECT_EQ(isLetterOrDigit(row.c), row.letterOrDigit) << static_cast<unsigned>(row.c);
    }
}

TEST(TextCharacters, ACutEndsAtACharactersEnd) {
    EXPECT_EQ(cutToBytes("short", 24), "short");
    EXPECT_EQ(cutToBytes("abcdef", 4), "abcd");
    // A limit of 3 ends inside the two-byte e-acute at bytes 2 and 3, so the cut falls back to 2
    // bytes.
    EXPECT_EQ(cutToBytes("ab\xc3\xa9xy", 3), "ab") << "not half of the e-acute";
    EXPECT_EQ(cutToBytes("ab\xc3\xa9xy", 4), "ab\xc3\xa9");
    EXPECT_EQ(cutToBytes("ab\xe9xy", 3), "ab\xe9") << "a Latin-1 text is cut at any byte";
}

TEST(TextCharacters, EveryCharacterOutsidePrintableAsciiBecomesOneSpace) {
    EXPECT_EQ(withControlCharactersBlanked("Step\t1\r\nmix", 119), "Step 1  mix");
    // Each two-byte accented letter gives a single space, not one space per byte.
    EXPECT_EQ(withControlCharactersBlanked("caf\xc3\xa9 cr\xc3\xa8me", 119), "caf  cr me");
    EXPECT_EQ(withControlCharactersBlanked("caf\xe9\x7f~ ", 119), "caf  ~ ");
    // The second argument caps the result, so 200 bytes come back as 119.
    EXPECT_EQ(withControlCharactersBlanked(std::string(200, 'x'), 119), std::string(119, 'x'));
}

} // namespace
} // namespace pathwise::lodestar
