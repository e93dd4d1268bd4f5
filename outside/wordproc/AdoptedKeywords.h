#pragma once

// The keyword file of an adopted project, from its topics' 'K' footnotes,
// in the form the library writes a keyword file (SAVEKEYWORDSFILE):
//
//   printing<TAB>2,5
//   page setup<TAB>5
//
// one line per keyword, in the order the sources first give it, with the
// positions of its topics (0, 1, ...). Keywords that differ only in case
// are one, spelt as first given.

#include <string>
#include <vector>

namespace pathwise::wordproc {

struct KeywordFile {
    std::string text{};
    std::size_t keywordCount = 0;
    std::vector<std::string> notices; // what was shortened or left out, for the author
};

// `keywords[i]` are the keywords of the topic at position i.
[[nodiscard]] KeywordFile adoptedKeywords(const std::vector<std::vector<std::string>>& keywords);

} // namespace pathwise::wordproc
