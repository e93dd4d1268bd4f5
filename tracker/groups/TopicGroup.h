#pragma once

// One topic group: a name and the topic numbers kept under it, as stored in
// the help project file's "LODESTAR" section under "TopicGroup%d":
//
//   Printing::->4,9,4
//
// The name ends at the first ':', '-' or '>', so a name holding one of them
// would not read back as typed; GroupNameProblem says so before it is saved.

#include "project/TopicTable.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pathwise::tracker {

struct ResultList;

struct TopicGroup {
    static constexpr std::size_t NameCapacity = 39;    // characters of a name
    static constexpr std::size_t TopicsCapacity = 999; // characters of the topic list
    static constexpr std::size_t ValueCapacity = 999;  // characters read of a stored value

    std::string Name;
    std::string Topics; // the stored topic-list text, "4,9,4"
    int Key = 0;        // n of the key "TopicGroup<n>" that holds the group

    // The stored value of a group read back: name, then the topic list after
    // the run of separators, each cut to its capacity.
    [[nodiscard]] static TopicGroup FromValue(std::string_view value);

    // The value a group is written back with from memory: "%s::->%s".
    [[nodiscard]] std::string StoredValue() const;
    // The topic numbers in stored order; a piece without digits reads as 0.
    [[nodiscard]] std::vector<int> TopicNumbers() const;
    // Whether the list holds `topic`.
    [[nodiscard]] bool Holds(TopicNumber topic) const;

    friend bool operator==(const TopicGroup&, const TopicGroup&) = default;
};

// The value of a freshly saved group: the name, "::->", then the topics of
// the results in list order, "%s::->%d" then ",%d" for each further one.
// Topics beyond what the topic list holds are left out.
[[nodiscard]] std::string FreshGroupValue(std::string_view name, const ResultList& results);

// What is wrong with a name the user typed for a group, for a message box;
// nothing when the name can be stored and reads back as typed.
[[nodiscard]] std::optional<std::string> GroupNameProblem(std::string_view name);

} // namespace pathwise::tracker
