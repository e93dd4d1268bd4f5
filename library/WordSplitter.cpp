#include "WordSplitter.h"

#include "TextCharacters.h"

namespace pathwise::lodestar {

namespace {

std::string lowered(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

bool isWordCharacter(char32_t c, WordCharacters wordCharacters) {
    return wordCharacters == WordCharacters::Letters ? isLetter(c) : isLetterOrDigit(c);
}

} // namespace

std::optional<std::vector<std::string>> splitWords(std::string_view text, std::string_view excluded,
                                                   std::int16_t minimum,
                                                   WordCharacters wordCharacters) {
    if (text.size() >= kSplitTextLimit)
        return std::nullopt;
    const std::string lower = lowered(text);
    const std::string excludedLower = lowered(excluded);
    const auto shortest = static_cast<std::uint16_t>(minimum);
    std::vector<std::string> words;
    std::string word;
    std::size_t wordLength = 0; // in characters
    const auto endWord = [&] {
        if (wordLength > shortest && excludedLower.find(word) == std::string::npos)
            words.push_back(word);
        word.clear();
        wordLength = 0;
    };
    for (const TextCharacter& c : charactersOf(lower)) {
        if (!isWordCharacter(c.codePoint, wordCharacters)) {
            endWord();
            continue;
        }
        word.append(lower, c.offset, c.length);
        ++wordLength;
    }
    endWord(); // the text's last word ends with the text
    return words;
}

} // namespace pathwise::lodestar
