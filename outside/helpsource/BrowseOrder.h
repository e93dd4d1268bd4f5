#pragma once

// The order in which Next and Previous walk a help file's topics: the '+'
// footnotes. A footnote "name:code" puts the topic into the sequence of that
// name (names match without regard to case), a bare code into the unnamed
// one. Within a sequence topics follow their codes: numbers by value before
// other codes by text, then the topics coded "auto" in source order.

#include "HelpTopic.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace pathwise::helpsource {

class BrowseOrder {
public:
    BrowseOrder() = default;
    explicit BrowseOrder(const std::vector<HelpTopic>& topics);

    // The topic (an index of the topics given) after or before `topic` in its
    // sequence; nothing at a sequence's end or for a topic in none.
    [[nodiscard]] std::optional<std::size_t> next(std::size_t topic) const;
    [[nodiscard]] std::optional<std::size_t> previous(std::size_t topic) const;
    [[nodiscard]] bool inSequence(std::size_t topic) const;

private:
    [[nodiscard]] std::optional<std::size_t> step(std::size_t topic, int by) const;

    std::vector<std::size_t> order_;                // topics in sequence, sequence by sequence
    std::vector<std::optional<std::size_t>> place_; // each topic's place in order_
    std::vector<std::size_t> sequenceOf_;           // each place's sequence number
};

} // namespace pathwise::helpsource
