// The tracker's side of the hand-over to the word processor: it leaves the
// picked topic, the hand-over state and its result list here, and reads the
// phrase of a cross-reference search.

#include "FixedText.h"
#include "LibraryContext.h"
#include "lodestar.h"

#include <cstring>

using namespace pathwise::lodestar;

extern "C" {

const char* SETTOPICNUM(const char* contextString) {
    auto& library = LibraryContext::instance();
    char* text = library.returned().pickedTopic;
    library.withState([contextString, text](LibraryState& state) {
        // Room for a context string's 11 characters; a longer text is cut.
        copyTruncated(state.pickedTopic, contextString);
        std::memcpy(text, state.pickedTopic, kPickedTopicSize);
        return 0;
    });
    return text;
}

int16_t SIGNALDLL(int16_t state) {
    return LibraryContext::instance().withState([state](LibraryState& shared) {
        shared.signalState = state;
        return state;
    });
}

const char* READSEARCHTOPIC(void) {
    auto& library = LibraryContext::instance();
    char* text = library.returned().searchPhrase;
    library.withState([text](LibraryState& state) {
        std::memcpy(text, state.searchPhrase, kSearchPhraseSize);
        return 0;
    });
    return text;
}

LodestarWindow SETLISTWINDOW(LodestarWindow window) {
    return LibraryContext::instance().withState([window](LibraryState& state) {
        state.resultListWindow = window;
        return window;
    });
}

} // extern "C"
