/*
 * Converts groups between their stored text and memory. FromValue splits a stored value at runs of
 * separators, while StoredValue and FreshGroupValue build values. TopicNumbers parses the comma
 * list that Holds searches. GroupNameProblem turns away any name that could not be stored and read
 * back unchanged.
 */
#include "groups/TopicGroup.h"

#include "profile/ProfileInt.h"
#include "search/ResultList.h"

#include <algorithm>

namespace pathwise::tracker {

namespace {

constexpr std::string_view kSeparators = ":->";
// FromValue skips any run of these three characters, so "A:4" reads as name "A" with topics "4".
constexpr std::string_view kMarker = "::->";

bool IsSeparator(char c) {
    return kSeparators.find(c) != std::string_view::npos;
}

} // namespace

TopicGroup TopicGroup::FromValue(std::string_view value) {
    value = value.substr(0, ValueCapacity);
    const auto firstSeparator = std::find_if(value.begin(), value.end(), IsSeparator);
    const auto topicsStart = std::find_if_not(firstSeparator, value.end(), IsSeparator);
    // Topics stop at the next separator: in "Print::->4,9->7" only "4,9" is kept.
    const auto topicsEnd = std::find_if(topicsStart, value.end(), IsSeparator);
    TopicGroup group;
    // With no separator, firstSeparator is the end, so the whole value is the name and Topics is
    // empty.
    group.Name = std::string(value.begin(), firstSeparator).substr(0, NameCapacity);
    group.Topics = std::string(topicsStart, topicsEnd).substr(0, TopicsCapacity);
    return group;
}

std::string TopicGroup::StoredValue() const {
    return Name + std::string(kMarker) + Topics;
}

std::vector<int> TopicGroup::TopicNumbers() const {
    std::vector<int> numbers;
    std::string_view rest = Topics;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string_view piece = rest.substr(0, comma);
        // Empty pieces ("4,,7", a trailing comma) hold no number.
        if (!piece.empty())
            numbers.push_back(profile::parseProfileInt(piece).value_or(0));
        // The last piece has no comma after it: for "4,9" the walk ends after 9.
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
    return numbers;
}

bool TopicGroup::Holds(TopicNumber topic) const {
    const std::vector<int> numbers = TopicNumbers();
    return std::find(numbers.begin(), numbers.end(), topic) != numbers.end();
}

std::string FreshGroupValue(std::string_view name, const ResultList& results) {
    // The whole value's block is had at once, before anything is built.
    std::string value;
    value.reserve(name.size() + kMarker.size() + TopicGroup::TopicsCapacity);
    value.append(name).append(kMarker);
    // The limit caps only the topic part. A number that would not fit is dropped whole and never
    // cut, so no partial number is stored.
    const std::size_t limit = value.size() + TopicGroup::TopicsCapacity;
    for (int i = 0; i < results.Count; ++i) {
        const std::string number =
            (i == 0 ? "" : ",") +
            std::to_string(results.Entries[static_cast<std::size_t>(i)].Topic);
        if (value.size() + number.size() > limit)
            break;
        value += number;
    }
    return value;
}

std::optional<std::string> GroupNameProblem(std::string_view name) {
    if (name.find_first_not_of(' ') == std::string_view::npos)
        return "Please type a name for the group.";
    // This is reached only when a non-blank exists, so name is not empty here.
    if (name.front() == ' ')
        return "A group name cannot begin with a blank.";
    if (std::any_of(name.begin(), name.end(), IsSeparator))
        return "A group name cannot contain ':', '-' or '>'.";
    if (std::any_of(name.begin(), name.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }))
        return "A group name cannot contain control characters.";
    return std::nullopt;
}

} // namespace pathwise::tracker
