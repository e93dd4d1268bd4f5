#include "MapSection.h"

#include "FileBytes.h"
#include "SourceText.h"

#include <charconv>

namespace pathwise::helpsource {

namespace {

// Includes within includes deeper than this are refused (a file including itself).
constexpr int kDeepestInclude = 8;

bool isSpace(char c) {
    return c == ' ' || c == '\t';
}

// The line without its comments; `inComment` carries a '/*' over lines.
// `note` gets the text after a ';' (the title of a tracker's entry).
std::string withoutComments(std::string_view line, bool& inComment, std::string& note) {
    std::string kept;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (inComment) {
            if (line.substr(i, 2) == "*/") {
                inComment = false;
                ++i;
            }
            continue;
        }
        if (line.substr(i, 2) == "/*") {
            inComment = true;
            ++i;
            continue;
        }
        if (line.substr(i, 2) == "//")
            break;
        if (line[i] == ';') {
            note = std::string(Trimmed(line.substr(i + 1)));
            break;
        }
        kept.push_back(line[i]);
    }
    return kept;
}

// The first word of `text` and the rest, trimmed.
std::pair<std::string_view, std::string_view> firstWord(std::string_view text) {
    text = Trimmed(text);
    std::size_t end = 0;
    while (end < text.size() && !isSpace(text[end]) && text[end] != '=')
        ++end;
    std::string_view rest = Trimmed(text.substr(end));
    if (rest.starts_with('='))
        rest = Trimmed(rest.substr(1));
    return {text.substr(0, end), rest};
}

} // namespace

std::optional<std::int32_t> ReadContextNumber(std::string_view text) {
    text = Trimmed(text);
    while (!text.empty() &&
           (text.back() == 'L' || text.back() == 'l' || text.back() == 'U' || text.back() == 'u'))
        text.remove_suffix(1);
    bool negative = false;
    if (text.starts_with('-') || text.starts_with('+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        base = 16;
        text.remove_prefix(2);
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    value = negative ? -value : value;
    // Help context numbers are 32 bits; 0xFFFFFFFF and such are written unsigned.
    if (value < INT32_MIN || value > UINT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

MapSection::MapSection(FindFile find, PlaceName placeName)
    : find_(std::move(find)), placeName_(std::move(placeName)) {}

void MapSection::readLine(std::string_view line, const SourcePlace& place,
                          std::optional<int> trackerPosition) {
    read(line, place, trackerPosition, inComment_, 0);
}

void MapSection::read(std::string_view line, const SourcePlace& place,
                      std::optional<int> trackerPosition, bool& inComment, int depth) {
    std::string note;
    const std::string kept = withoutComments(line, inComment, note);
    const std::string_view text = Trimmed(kept);
    if (text.empty())
        return;
    if (text.starts_with('#')) {
        directive(text.substr(1), place, depth);
        return;
    }
    const auto [context, number] = firstWord(text);
    entry(context, number, std::move(note), place, trackerPosition);
}

void MapSection::directive(std::string_view line, const SourcePlace& place, int depth) {
    const auto [word, rest] = firstWord(line);
    if (word == "include") {
        include(rest, place, depth);
        return;
    }
    if (word != "define")
        return; // #ifndef, #endif, #pragma ...: a header's own business
    const auto [context, number] = firstWord(rest);
    if (context.empty() || !ReadContextNumber(number))
        return;
    entry(context, number, {}, place, std::nullopt);
}

void MapSection::include(std::string_view name, const SourcePlace& place, int depth) {
    if (name.size() >= 2 && ((name.front() == '<' && name.back() == '>') ||
                             (name.front() == '"' && name.back() == '"')))
        name = Trimmed(name.substr(1, name.size() - 2));
    if (name.empty()) {
        problems_.push_back({place, "#include names no file"});
        return;
    }
    if (depth >= kDeepestInclude) {
        problems_.push_back({place, "#include of " + std::string(name) + " nests too deep"});
        return;
    }
    const auto file = find_(name);
    const auto text = file ? ReadFileBytes(*file) : std::nullopt;
    if (!text) {
        problems_.push_back({place, "cannot find the map file " + std::string(name)});
        return;
    }
    const std::string shown = placeName_(*file);
    bool inComment = false;
    int number = 0;
    for (const std::string_view line : SplitLines(*text))
        read(line, SourcePlace{shown, ++number}, std::nullopt, inComment, depth + 1);
}

void MapSection::entry(std::string_view context, std::string_view number, std::string note,
                       const SourcePlace& place, std::optional<int> trackerPosition) {
    if (trackerPosition) {
        entries_.push_back(
            {std::string(context), *trackerPosition, trackerPosition, std::move(note), place});
        return;
    }
    const auto value = ReadContextNumber(number);
    if (!value) {
        problems_.push_back({place, number.empty()
                                        ? "the map entry " + std::string(context) + " has no number"
                                        : "the number " + std::string(number) + " of " +
                                              std::string(context) + " cannot be read"});
        return;
    }
    entries_.push_back({std::string(context), *value, std::nullopt, std::move(note), place});
}

} // namespace pathwise::helpsource
