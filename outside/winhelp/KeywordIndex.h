#pragma once

// The Index pane's list: every keyword ('K' footnote) of a help file's
// topics once, sorted without regard to case (letters of every script
// folded, see CaseFolding.h), with the topics it names in the file's order.
// Keywords that differ only in case are one, spelt as first met.

#include "HelpFile.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pathwise::winhelp {

struct IndexKeyword {
    std::string text;
    std::vector<int> topics;
};

class KeywordIndex {
public:
    explicit KeywordIndex(const HelpFile& file);

    [[nodiscard]] const std::vector<IndexKeyword>& keywords() const { return keywords_; }
    // The first keyword that starts with the typed text (case folded); none
    // when no keyword does or the text is empty.
    [[nodiscard]] std::optional<std::size_t> firstStartingWith(std::string_view typed) const;

private:
    std::vector<IndexKeyword> keywords_;
    std::vector<std::string> folded_; // each keyword's, as compared
};

} // namespace pathwise::winhelp
