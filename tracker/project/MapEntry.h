#pragma once

#include "project/TopicRecord.h"

#include <string_view>

namespace pathwise::tracker {

// The [MAP] section of a help project, as the authoring companion writes it
// (<TAB> stands for a tab character):
//
//   [MAP]<space>
//   top00000000<TAB>0<TAB>;Title of topic 0
//   top00000011<TAB>1<TAB>;Title of topic 1
//
// An entry's first 11 characters are its context string, whose 11th character
// is the topic's level digit; the title is everything after the first ";".
// The context number between the tabs is not read: a topic's number is its
// position in the section.

// A line that starts the section: its first five characters are "[MAP]".
[[nodiscard]] bool IsMapHeader(std::string_view line);

// A line that continues the section: it begins with "top".
[[nodiscard]] bool IsMapEntry(std::string_view line);

// Fills `row` from an entry line (with or without its "\n"), reusing the
// row's storage.
void ReadMapEntry(std::string_view line, TopicRecord& row);

} // namespace pathwise::tracker
