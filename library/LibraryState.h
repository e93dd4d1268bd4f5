#pragma once

// The library's one set of data for every program that loads it. A plain
// fixed-size structure with no pointers, so it can live in a shared segment
// of the desktop and be copied byte for byte.

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace pathwise::lodestar {

using WindowHandle = std::uint16_t;

// A whole Linux path with its terminator (PATH_MAX). A longer name cannot be
// opened on Linux anyway; REGISTERFILE refuses it.
inline constexpr std::size_t kRegisteredFileSize = 4096;
// A topic's context string: 11 characters and the terminator.
inline constexpr std::size_t kPickedTopicSize = 12;
// A search phrase: 119 characters and the terminator.
inline constexpr std::size_t kSearchPhraseSize = 120;

// The slots the accepted results of a cross-reference search are collected
// into (and the map authoring's table): a context of up to 60 characters and
// a title of up to 151.
inline constexpr int kMapSlots = 900;
inline constexpr std::size_t kContextTextSize = 61;
inline constexpr std::size_t kTitleTextSize = 152;
// A topic the map authoring stores: an 11-character context string and a
// title of up to 119 characters, the longest the tracker reads from a map line.
inline constexpr std::size_t kMapContextLength = 11;
inline constexpr std::size_t kMapTitleLength = 119;

// The keyword table: 3999 keywords of up to 24 characters, each with a list
// of topic numbers of up to 998 characters (the tracker reads 4000 lines,
// keywords of 24 characters and lists of 999).
inline constexpr int kKeywordCapacity = 3999;
inline constexpr std::size_t kKeywordSize = 25;
inline constexpr std::size_t kTopicListSize = 1000;

struct MapSlot {
    std::int16_t filled; // 0: an empty slot (its texts read as null)
    char contextText[kContextTextSize];
    char titleText[kTitleTextSize];
};

struct KeywordSlot {
    char keyword[kKeywordSize];     // lower case
    char topicList[kTopicListSize]; // "3,3,17": one number per occurrence, as scanned
};

struct KeywordTable {
    std::int16_t count; // slots in use, in order of the keywords' first occurrence
    KeywordSlot slots[kKeywordCapacity];
};

struct LibraryState {
    // The tracker's main window; set only by GETHFNAME, tested before use.
    WindowHandle trackerWindow;
    // The topic the help viewer last reported; -1 until anyone reports one.
    std::int16_t helpSelection;
    // helpSelection holds a value the tracker has not taken yet (0 or 1).
    std::int16_t selectionPending;
    // DISPLAYTEXT also gives the focus to the tracker (0 or 1).
    std::int16_t keepFocus;
    // Hand-over state between the tracker and the word processor.
    std::int16_t signalState;
    // The tracker's hidden result list.
    WindowHandle resultListWindow;
    char registeredFile[kRegisteredFileSize];
    char pickedTopic[kPickedTopicSize];
    char searchPhrase[kSearchPhraseSize];
    MapSlot mapTable[kMapSlots];
    // The topics the map authoring has stored since the map was last emptied.
    std::int16_t mapCount;
    // The word processor was told that the map is full (once per map).
    std::int16_t mapFullTold;
    KeywordTable keywords;
};

static_assert(std::is_trivially_copyable_v<LibraryState>);
static_assert(std::is_standard_layout_v<LibraryState>);

// Gives the state the values it has when the first program loads the library.
// (In place: the state holds the keyword table, some megabytes.)
void resetLibraryState(LibraryState& state);

// Repairs what a program that died in the middle of an export may have left:
// every text terminated, every flag 0 or 1, every count within its table.
// Values that are whole stay.
void makeConsistent(LibraryState& state);

} // namespace pathwise::lodestar
