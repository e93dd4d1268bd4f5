#include "project/MapEntry.h"

namespace pathwise::tracker {
namespace {

std::string_view withoutLineEnd(std::string_view line) {
    if (line.ends_with('\n'))
        line.remove_suffix(1);
    return line;
}

// The entry's level digit. An entry too short to have an 11th character, or
// whose 11th character is not a digit, states no level and is taken as a
// top-level topic: the row stays, so that every later topic keeps the number
// the help file gives it, and no row ever holds a level outside 0 to 9.
std::int16_t levelOf(std::string_view text) {
    constexpr std::size_t levelPosition = TopicRecord::ContextLength - 1;
    if (text.size() <= levelPosition)
        return TopicRecord::LowestLevel;
    const char digit = text[levelPosition];
    if (digit < '0' || digit > '9')
        return TopicRecord::LowestLevel;
    return static_cast<std::int16_t>(digit - '0');
}

// Everything after the first ";". An entry without ";" has no title: its row
// shows an empty title rather than a guess at one.
std::string_view titleOf(std::string_view text) {
    const auto semicolon = text.find(';');
    if (semicolon == std::string_view::npos)
        return {};
    return text.substr(semicolon + 1, TopicRecord::TitleCapacity);
}

} // namespace

bool IsMapHeader(std::string_view line) {
    return line.starts_with("[MAP]");
}

bool IsMapEntry(std::string_view line) {
    return line.starts_with("top");
}

void ReadMapEntry(std::string_view line, TopicRecord& row) {
    const auto text = withoutLineEnd(line);
    // A short entry keeps the characters it has; nothing is filled in.
    row.ContextString.assign(text.substr(0, TopicRecord::ContextLength));
    row.Title.assign(titleOf(text));
    row.Level = levelOf(text);
}

} // namespace pathwise::tracker
