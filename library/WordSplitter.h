#pragma once

// The words of a text, as the keyword exports take them: lower case, longer
// than a minimum, and not inside the excluded words.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pathwise::lodestar {

// A text of this many bytes or more is refused ("Too long").
inline constexpr std::size_t kSplitTextLimit = 512;

enum class WordCharacters {
    Letters,          // letters of every script
    LettersAndDigits, // letters and digits of every script
};

// The words of `text` in order, each as often as it occurs. A word is a run
// of word characters, lowered (A to Z only). It is taken when it has more
// characters than `minimum` (compared unsigned: 0 takes every word, a
// negative minimum none) and does not occur anywhere inside the lowered
// `excluded` text: with the excluded words "the and", "he", "an" and "and"
// are all dropped. Nothing when the text is too long.
[[nodiscard]] std::optional<std::vector<std::string>> splitWords(std::string_view text,
                                                                 std::string_view excluded,
                                                                 std::int16_t minimum,
                                                                 WordCharacters wordCharacters);

} // namespace pathwise::lodestar
