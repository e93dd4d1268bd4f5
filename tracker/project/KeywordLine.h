#pragma once

#include <optional>
#include <string_view>

namespace pathwise::tracker {

// A keyword line, "keyword<TAB>topic list\n", split into its two fields: tabs
// before the first field are skipped, a run of tabs separates like one tab,
// and a field ends at the next tab or at the end of the line. A third field
// is ignored.
struct KeywordFields {
    std::string_view Keyword;
    std::string_view TopicList; // without the line end
};

// The line that starts the keyword lines in a help project:
// its first ten characters are "[KEYWORDS]".
[[nodiscard]] bool IsKeywordsHeader(std::string_view line);

// Nothing when the line lacks one of the two fields (a blank line, a line
// without a tab): that ends the keyword lines.
[[nodiscard]] std::optional<KeywordFields> SplitKeywordLine(std::string_view line);

} // namespace pathwise::tracker
