// Feeds arbitrary bytes to the text handling of the map and keyword
// authoring (the word splitting, the keyword table, the [MAP] section, the
// blanking of control characters) and checks what they promise: no text
// beyond its field, every map line within what the tracker reads as one line,
// printable ASCII only where control characters were blanked.
//
// Input: bytes 0 and 1 (low byte first) the minimum word length, byte 2 bit
// 0 digits in words, bytes 3 and 4 the topic number; the rest is the text,
// and the part after its first byte 0x01 also serves as the excluded words.

#include "FuzzInput.h"
#include "KeywordTable.h"
#include "MapSection.h"
#include "TextCharacters.h"
#include "WordSplitter.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

using namespace pathwise::lodestar;

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

std::int16_t number(std::uint8_t low, std::uint8_t high) {
    return static_cast<std::int16_t>(low | (high << 8));
}

void checkWords(std::string_view text, std::string_view excluded, std::int16_t minimum,
                WordCharacters kind, int topic) {
    const auto words = splitWords(text, excluded, minimum, kind);
    check(words.has_value() == (text.size() < kSplitTextLimit));
    if (!words)
        return;
    static const auto table = std::make_unique<KeywordTable>();
    std::size_t joined = 0;
    for (const std::string& word : *words) {
        check(!word.empty() && word.find_first_of(" ,;\t\n") == std::string::npos);
        joined += word.size() + 1;
        addOccurrence(*table, word, topic);
    }
    check(joined <= kSplitTextLimit);
    check(table->count >= 0 && table->count <= kKeywordCapacity);
    for (int i = 0; i < table->count; ++i) {
        check(std::strlen(table->slots[i].keyword) < kKeywordSize);
        check(std::strlen(table->slots[i].topicList) < kTopicListSize - 1);
    }
    if (table->count == kKeywordCapacity)
        clearKeywords(*table);
}

void checkMap(std::string_view text, std::int16_t first) {
    MapSlot slot{};
    slot.filled = 1;
    const std::string_view context = cutToBytes(text, kContextTextSize - 1);
    std::memcpy(slot.contextText, context.data(), context.size());
    const std::string_view title = cutToBytes(text, kTitleTextSize - 1);
    std::memcpy(slot.titleText, title.data(), title.size());
    // A new file's lines end in CR LF.
    const std::string section = withMapSection("", {&slot, 1}, first);
    const auto header = section.find('\n') + 1;
    check(section.substr(0, header) == "[MAP] \r\n" && section.ends_with("\r\n"));
    // A line end inside a slot's text is not the section's to prevent (the
    // exports blank them); without one the entry is one whole line.
    const bool lineEndInside = std::strchr(slot.contextText, '\n') != nullptr ||
                               std::strchr(slot.titleText, '\n') != nullptr;
    if (!lineEndInside)
        check(section.size() - header - 2 <= 138);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = pathwise::fuzz::splitFuzzInput<5>(data, size);
    const std::int16_t minimum = number(input.control[0], input.control[1]);
    const auto kind =
        (input.control[2] & 1) != 0 ? WordCharacters::LettersAndDigits : WordCharacters::Letters;
    const std::int16_t topic = number(input.control[3], input.control[4]);
    const auto separator = input.text.find('\x01');
    const std::string_view excluded =
        separator == std::string_view::npos ? std::string_view{} : input.text.substr(separator + 1);

    checkWords(input.text, excluded, minimum, kind, topic);
    checkMap(input.text, topic);
    const std::string cleaned = withControlCharactersBlanked(input.text, 119);
    check(cleaned.size() <= 119);
    for (const char c : cleaned)
        check(c >= 32 && c <= 126);
    return 0;
}
