#pragma once

// The [MAP] section the map authoring appends to a help project:
//
//   [MAP]<space>
//   top00000010<TAB>0<TAB>;First topic
//   top00000021<TAB>1<TAB>;Second topic
//
// Entry i has the context number first - 1 + i (with first 1: 0, 1, 2, ...,
// the positions the tracker gives the topics).

#include "LibraryState.h"

#include <span>
#include <string>

namespace pathwise::lodestar {

// `file` (a project's bytes, empty for a new file) with a [MAP] section of
// the slots appended. The lines end as the file's first line does (CR LF or
// LF; LF in a file without one). A file whose last line has no line end gets
// one first, so the section starts on a line of its own. Each entry's
// context string is cut to 11 and its title to 119 characters, so every
// line stays within what the tracker reads as one line.
[[nodiscard]] std::string withMapSection(std::string file, std::span<const MapSlot> slots,
                                         int first);

} // namespace pathwise::lodestar
