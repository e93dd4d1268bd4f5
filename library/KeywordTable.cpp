#include "KeywordTable.h"

#include "FixedText.h"
#include "TextCharacters.h"

#include <cstring>

namespace pathwise::lodestar {

namespace {

KeywordSlot* slotOf(KeywordTable& table, const std::string& keyword) {
    for (int i = 0; i < table.count; ++i)
        if (keyword == table.slots[i].keyword)
            return &table.slots[i];
    return nullptr;
}

// The list with the item appended, while both and one spare character stay
// within the list's room.
void appendItem(KeywordSlot& slot, const std::string& item) {
    const std::size_t length = ::strnlen(slot.topicList, kTopicListSize - 1);
    if (length + item.size() + 1 >= kTopicListSize)
        return;
    std::memcpy(slot.topicList + length, item.c_str(), item.size() + 1);
}

} // namespace

void addOccurrence(KeywordTable& table, std::string_view word, int topic) {
    const std::string keyword(cutToBytes(word, kKeywordSize - 1));
    if (keyword.empty())
        return;
    if (KeywordSlot* known = slotOf(table, keyword)) {
        appendItem(*known, "," + std::to_string(topic));
        return;
    }
    if (table.count >= kKeywordCapacity)
        return;
    KeywordSlot& slot = table.slots[table.count];
    copyTruncated(slot.keyword, keyword.c_str());
    copyTruncated(slot.topicList, std::to_string(topic).c_str());
    ++table.count;
}

std::string keywordFileText(const KeywordTable& table) {
    std::string text;
    for (int i = 0; i < table.count; ++i) {
        const KeywordSlot& slot = table.slots[i];
        text.append(slot.keyword).append("\t").append(slot.topicList).append("\n");
    }
    return text;
}

void clearKeywords(KeywordTable& table) {
    for (int i = 0; i < table.count; ++i) {
        table.slots[i].keyword[0] = '\0';
        table.slots[i].topicList[0] = '\0';
    }
    table.count = 0;
}

} // namespace pathwise::lodestar
