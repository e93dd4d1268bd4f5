// The reader of topic groups as the help project file keeps them
// ("Name::->4,9,4") on arbitrary bytes: never a crash; the name and the
// topic list within their capacities and free of separators; a group written
// back reads as the same group; a name the save dialog accepts reads back as
// typed; every non-empty piece of the topic list gives one topic number.

#include "groups/TopicGroup.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace pathwise::tracker;

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

bool holdsSeparator(std::string_view text) {
    return text.find_first_of(":->") != std::string_view::npos;
}

std::size_t nonEmptyPieces(std::string_view list) {
    std::size_t count = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = list.find(',', start);
        const std::size_t end = comma == std::string_view::npos ? list.size() : comma;
        count += end > start ? 1 : 0;
        if (comma == std::string_view::npos)
            return count;
        start = comma + 1;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const TopicGroup group = TopicGroup::FromValue(text);
    check(group.Name.size() <= TopicGroup::NameCapacity && !holdsSeparator(group.Name));
    check(group.Topics.size() <= TopicGroup::TopicsCapacity && !holdsSeparator(group.Topics));
    check(group.TopicNumbers().size() == nonEmptyPieces(group.Topics));

    const std::string stored = group.StoredValue();
    if (stored.size() <= TopicGroup::ValueCapacity)
        check(TopicGroup::FromValue(stored) == group);

    // The input as a name typed into the save dialog, whose field takes as
    // many characters as a name holds.
    const std::string_view name = text.substr(0, TopicGroup::NameCapacity);
    if (!GroupNameProblem(name)) {
        const TopicGroup saved = TopicGroup::FromValue(std::string(name) + "::->1,2");
        check(saved.Name == name && saved.TopicNumbers() == std::vector<int>({1, 2}));
    }
    return 0;
}
