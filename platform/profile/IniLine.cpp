#include "profile/IniLine.h"

#include "profile/AsciiText.h"

namespace pathwise::profile {
namespace {

LineMeaning sectionHeader(std::string_view afterBracket) {
    const auto close = afterBracket.find(']');
    return {LineKind::section, trimBlanks(afterBracket.substr(0, close)), {}};
}

LineMeaning entryOrOther(std::string_view text) {
    const auto equals = text.find('=');
    if (equals == std::string_view::npos)
        return {};
    const auto key = trimBlanks(text.substr(0, equals));
    if (key.empty())
        return {};
    return {LineKind::entry, key, trimBlanks(text.substr(equals + 1))};
}

} // namespace

LineMeaning classifyLine(std::string_view text) {
    const auto trimmed = trimBlanks(text);
    if (trimmed.empty() || trimmed.front() == ';')
        return {};
    if (trimmed.front() == '[')
        return sectionHeader(trimmed.substr(1));
    return entryOrOther(trimmed);
}

bool isBlankLine(std::string_view text) {
    return trimBlanks(text).empty();
}

} // namespace pathwise::profile
