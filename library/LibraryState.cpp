#include "LibraryState.h"

namespace pathwise::lodestar {

namespace {

template <std::size_t N> void terminate(char (&text)[N]) {
    text[N - 1] = '\0';
}

std::int16_t asFlag(std::int16_t value) {
    return value != 0 ? 1 : 0;
}

} // namespace

LibraryState initialLibraryState() {
    LibraryState state{}; // every text empty, every handle 0
    state.helpSelection = -1;
    state.selectionPending = 1;
    return state;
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
}

} // namespace pathwise::lodestar
