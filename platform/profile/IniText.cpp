#include "profile/IniText.h"

#include "profile/AsciiText.h"
#include "profile/IniValidation.h"

#include <algorithm>
#include <iterator>

namespace pathwise::profile {
namespace {

constexpr std::string_view crlf = "\r\n";
constexpr std::string_view lf = "\n";

IniLine lineEndingAt(std::string_view bytes, std::size_t start, std::size_t newline) {
    const bool cr = newline > start && bytes[newline - 1] == '\r';
    const std::size_t textEnd = cr ? newline - 1 : newline;
    return {std::string(bytes.substr(start, textEnd - start)),
            std::string(bytes.substr(textEnd, newline + 1 - textEnd))};
}

bool isEntryOf(const IniLine& line, std::string_view key) {
    const auto meaning = classifyLine(line.text);
    return meaning.kind == LineKind::entry && equalsIgnoringCase(meaning.name, key);
}

bool isHeader(const IniLine& line) {
    return classifyLine(line.text).kind == LineKind::section;
}

void addOnce(std::vector<std::string_view>& names, std::string_view name) {
    const bool seen =
        std::ranges::any_of(names, [&](std::string_view n) { return equalsIgnoringCase(n, name); });
    if (!seen)
        names.push_back(name);
}

std::string entryText(std::string_view key, std::string_view value) {
    std::string text(key);
    text += '=';
    text += value;
    return text;
}

} // namespace

IniText IniText::parse(std::string_view bytes) {
    IniText ini;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const auto newline = bytes.find('\n', start);
        if (newline == std::string_view::npos) {
            ini.lines_.push_back({std::string(bytes.substr(start)), {}});
            break;
        }
        ini.lines_.push_back(lineEndingAt(bytes, start, newline));
        start = newline + 1;
    }
    return ini;
}

std::string IniText::serialise() const {
    std::string bytes;
    for (const auto& line : lines_) {
        bytes += line.text;
        bytes += line.end;
    }
    return bytes;
}

std::string_view IniText::lineEnd() const {
    const auto first =
        std::ranges::find_if(lines_, [](const IniLine& l) { return !l.end.empty(); });
    return (first != lines_.end() && first->end == crlf) ? crlf : lf;
}

std::optional<std::string_view> IniText::value(std::string_view section,
                                               std::string_view key) const {
    const auto span = findSection(trimBlanks(section));
    if (!span)
        return std::nullopt;
    const auto entry = findEntry(*span, trimBlanks(key));
    if (!entry)
        return std::nullopt;
    return classifyLine(lines_[*entry].text).value;
}

std::vector<std::string_view> IniText::keys(std::string_view section) const {
    std::vector<std::string_view> names;
    const auto span = findSection(trimBlanks(section));
    if (!span)
        return names;
    for (std::size_t i = span->header + 1; i < span->end; ++i) {
        const auto meaning = classifyLine(lines_[i].text);
        if (meaning.kind == LineKind::entry)
            addOnce(names, meaning.name);
    }
    return names;
}

std::vector<std::string_view> IniText::sections() const {
    std::vector<std::string_view> names;
    for (const auto& line : lines_) {
        const auto meaning = classifyLine(line.text);
        if (meaning.kind == LineKind::section)
            addOnce(names, meaning.name);
    }
    return names;
}

bool IniText::setValue(std::string_view section, std::string_view key, std::string_view value) {
    section = trimBlanks(section);
    key = trimBlanks(key);
    if (!isStorableSection(section) || !isStorableKey(key) || !isStorableValue(value))
        return false;
    const auto span = findSection(section);
    if (!span) {
        appendSection(section, key, value);
        return true;
    }
    if (const auto entry = findEntry(*span, key))
        replaceValue(*entry, value);
    else
        insertLine(afterLastNonBlankLine(*span), entryText(key, value));
    return true;
}

bool IniText::removeKey(std::string_view section, std::string_view key) {
    section = trimBlanks(section);
    key = trimBlanks(key);
    if (!isStorableSection(section) || !isStorableKey(key))
        return false;
    const auto span = findSection(section);
    if (!span)
        return true;
    const auto first = lines_.begin() + static_cast<std::ptrdiff_t>(span->header + 1);
    const auto last = lines_.begin() + static_cast<std::ptrdiff_t>(span->end);
    lines_.erase(std::remove_if(first, last, [&](const IniLine& l) { return isEntryOf(l, key); }),
                 last);
    return true;
}

bool IniText::removeSection(std::string_view section) {
    section = trimBlanks(section);
    if (!isStorableSection(section))
        return false;
    while (const auto span = findSection(section)) {
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(span->header),
                     lines_.begin() + static_cast<std::ptrdiff_t>(span->end));
    }
    return true;
}

std::optional<IniText::Span> IniText::findSection(std::string_view name) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const auto meaning = classifyLine(lines_[i].text);
        if (meaning.kind == LineKind::section && equalsIgnoringCase(meaning.name, name))
            return Span{i, sectionEnd(i)};
    }
    return std::nullopt;
}

std::size_t IniText::sectionEnd(std::size_t header) const {
    const auto next = std::find_if(lines_.begin() + static_cast<std::ptrdiff_t>(header + 1),
                                   lines_.end(), isHeader);
    return static_cast<std::size_t>(std::distance(lines_.begin(), next));
}

std::optional<std::size_t> IniText::findEntry(Span span, std::string_view key) const {
    for (std::size_t i = span.header + 1; i < span.end; ++i) {
        if (isEntryOf(lines_[i], key))
            return i;
    }
    return std::nullopt;
}

std::size_t IniText::afterLastNonBlankLine(Span span) const {
    std::size_t last = span.header;
    for (std::size_t i = span.header + 1; i < span.end; ++i) {
        if (!isBlankLine(lines_[i].text))
            last = i;
    }
    return last + 1;
}

void IniText::replaceValue(std::size_t line, std::string_view value) {
    std::string& text = lines_[line].text;
    auto valueStart = text.find('=') + 1;
    while (valueStart < text.size() && (text[valueStart] == ' ' || text[valueStart] == '\t'))
        ++valueStart;
    text.replace(valueStart, std::string::npos, value);
}

void IniText::appendSection(std::string_view section, std::string_view key,
                            std::string_view value) {
    if (!lines_.empty() && !isBlankLine(lines_.back().text))
        insertLine(lines_.size(), {});
    std::string header = "[";
    header += section;
    header += ']';
    insertLine(lines_.size(), std::move(header));
    insertLine(lines_.size(), entryText(key, value));
}

void IniText::insertLine(std::size_t at, std::string text) {
    const std::string end(lineEnd());
    if (at == lines_.size())
        terminateLastLine();
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), IniLine{std::move(text), end});
}

void IniText::terminateLastLine() {
    if (!lines_.empty() && lines_.back().end.empty())
        lines_.back().end = lineEnd();
}

} // namespace pathwise::profile
