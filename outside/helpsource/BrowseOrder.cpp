#include "BrowseOrder.h"

#include "SourceText.h"

#include <algorithm>
#include <string>
#include <tuple>

namespace pathwise::helpsource {

namespace {

struct BrowseKey {
    std::string sequence;
    bool automatic = false; // "auto": after the coded topics, in source order
    bool textCode = false;  // false: a number
    unsigned long number = 0;
    std::string code;
    std::size_t topic = 0;

    friend bool operator<(const BrowseKey& a, const BrowseKey& b) {
        return std::tie(a.sequence, a.automatic, a.textCode, a.number, a.code, a.topic) <
               std::tie(b.sequence, b.automatic, b.textCode, b.number, b.code, b.topic);
    }
};

bool allDigits(std::string_view text) {
    return !text.empty() && text.size() <= 9 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

BrowseKey keyOf(std::string_view browse, std::size_t topic) {
    BrowseKey key;
    key.topic = topic;
    const auto colon = browse.find(':');
    std::string_view code = browse;
    if (colon != std::string_view::npos) {
        key.sequence = UpperAscii(Trimmed(browse.substr(0, colon)));
        code = browse.substr(colon + 1);
    }
    code = Trimmed(code);
    if (UpperAscii(code) == "AUTO" || code.empty())
        key.automatic = true;
    else if (allDigits(code))
        key.number = std::stoul(std::string(code));
    else {
        key.textCode = true;
        key.code = UpperAscii(code);
    }
    return key;
}

} // namespace

BrowseOrder::BrowseOrder(const std::vector<HelpTopic>& topics) : place_(topics.size()) {
    std::vector<BrowseKey> keys;
    for (std::size_t t = 0; t < topics.size(); ++t)
        if (!topics[t].browse.empty())
            keys.push_back(keyOf(topics[t].browse, t));
    std::sort(keys.begin(), keys.end());
    std::size_t sequence = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i > 0 && keys[i].sequence != keys[i - 1].sequence)
            ++sequence;
        place_[keys[i].topic] = order_.size();
        order_.push_back(keys[i].topic);
        sequenceOf_.push_back(sequence);
    }
}

bool BrowseOrder::inSequence(std::size_t topic) const {
    return topic < place_.size() && place_[topic].has_value();
}

std::optional<std::size_t> BrowseOrder::step(std::size_t topic, int by) const {
    if (!inSequence(topic))
        return std::nullopt;
    const std::size_t at = *place_[topic];
    if ((by < 0 && at == 0) || (by > 0 && at + 1 >= order_.size()))
        return std::nullopt;
    const std::size_t to = by < 0 ? at - 1 : at + 1;
    if (sequenceOf_[to] != sequenceOf_[at])
        return std::nullopt;
    return order_[to];
}

std::optional<std::size_t> BrowseOrder::next(std::size_t topic) const {
    return step(topic, 1);
}

std::optional<std::size_t> BrowseOrder::previous(std::size_t topic) const {
    return step(topic, -1);
}

} // namespace pathwise::helpsource
