#pragma once

// The keyword table of the shared state (LibraryState::keywords): every
// keyword scanned since the keyword file was last written, with one topic
// number per occurrence.

#include "LibraryState.h"

#include <string>
#include <string_view>

namespace pathwise::lodestar {

// Records one occurrence of `word` (lower case) in `topic` (0-based):
// - a known keyword gets ",topic" at the end of its list, as long as the list
//   stays below 999 characters; later occurrences are dropped;
// - a new keyword takes the next slot with the list "topic", while the table
//   has one (3999); later keywords are dropped.
// A word longer than 24 bytes is kept under its first 24 bytes (never half a
// character): the word search finds it by that beginning.
void addOccurrence(KeywordTable& table, std::string_view word, int topic);

// The keyword file: one line "keyword<TAB>list\n" per slot, in slot order.
[[nodiscard]] std::string keywordFileText(const KeywordTable& table);

// Every slot emptied.
void clearKeywords(KeywordTable& table);

} // namespace pathwise::lodestar
