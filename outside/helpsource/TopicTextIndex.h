#pragma once

// The full-text search of a help file's topics: which topics' title or text
// holds a phrase. Letters match without regard to case, in every script (see
// CaseFolding.h), and any run of spaces, tabs and line breaks matches any
// other.

#include "HelpTopic.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pathwise::helpsource {

// A topic's text as the search reads it: the title and each paragraph on a
// line of its own, a picture as nothing, hidden text left out.
[[nodiscard]] std::string PlainText(const HelpTopic& topic);

class TopicTextIndex {
public:
    TopicTextIndex() = default;
    explicit TopicTextIndex(const std::vector<HelpTopic>& topics);

    // The topics (indexes of the topics given) that hold the phrase, in
    // source order; none for a phrase of nothing but spaces.
    [[nodiscard]] std::vector<std::size_t> find(std::string_view phrase) const;

private:
    std::vector<std::string> texts_; // folded as the search compares them
};

} // namespace pathwise::helpsource
