#include "project/KeywordLine.h"

#include <algorithm>

namespace pathwise::tracker {
namespace {

// The next field at or after `pos`, which moves past it; nothing when only
// tabs (or nothing) are left.
std::optional<std::string_view> nextField(std::string_view line, std::size_t& pos) {
    const auto start = line.find_first_not_of('\t', pos);
    if (start == std::string_view::npos)
        return std::nullopt;
    const auto end = std::min(line.find('\t', start), line.size());
    pos = end;
    return line.substr(start, end - start);
}

} // namespace

bool IsKeywordsHeader(std::string_view line) {
    return line.starts_with("[KEYWORDS]");
}

std::optional<KeywordFields> SplitKeywordLine(std::string_view line) {
    std::size_t pos = 0;
    const auto keyword = nextField(line, pos);
    if (!keyword)
        return std::nullopt;
    auto list = nextField(line, pos);
    if (!list)
        return std::nullopt;
    if (list->ends_with('\n'))
        list->remove_suffix(1);
    return KeywordFields{*keyword, *list};
}

} // namespace pathwise::tracker
