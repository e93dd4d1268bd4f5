#include "LibraryState.h"

#include <algorithm>
#include <cstring>

namespace pathwise::lodestar {

namespace {

template <std::size_t N> void terminate(char (&text)[N]) {
    text[N - 1] = '\0';
}

std::int16_t asFlag(std::int16_t value) {
    return value != 0 ? 1 : 0;
}

std::int16_t clamped(std::int16_t count, int limit) {
    return static_cast<std::int16_t>(std::clamp<int>(count, 0, limit));
}

} // namespace

void resetLibraryState(LibraryState& state) {
    std::memset(&state, 0, sizeof state); // every text empty, every handle and count 0
    state.helpSelection = -1;
    state.selectionPending = 1;
}

void makeConsistent(LibraryState& state) {
    terminate(state.registeredFile);
    terminate(state.pickedTopic);
    terminate(state.searchPhrase);
    for (MapSlot& slot : state.mapTable) {
        terminate(slot.contextText);
        terminate(slot.titleText);
        slot.filled = asFlag(slot.filled);
    }
    state.selectionPending = asFlag(state.selectionPending);
    state.keepFocus = asFlag(state.keepFocus);
    state.mapCount = clamped(state.mapCount, kMapSlots);
    state.mapFullTold = asFlag(state.mapFullTold);
    state.keywords.count = clamped(state.keywords.count, kKeywordCapacity);
    for (KeywordSlot& slot : state.keywords.slots) {
        terminate(slot.keyword);
        terminate(slot.topicList);
    }
}

} // namespace pathwise::lodestar
