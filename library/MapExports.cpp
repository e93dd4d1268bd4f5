// The map authoring: the word processor hands over its topics one at a time
// (STOREARRAY) and then has the library append them to the project as a
// [MAP] section (SAVEMAPVALUES). INITGLOBALARRAYS starts a map afresh.

#include "AuthoredFile.h"
#include "FixedText.h"
#include "LibraryContext.h"
#include "MapSection.h"
#include "TextCharacters.h"
#include "TrackerLink.h"
#include "lodestar.h"

#include <span>
#include <string>

using namespace pathwise::lodestar;

namespace {

enum class Stored { yes, mapFull, mapFullTold };

void emptySlot(MapSlot& slot) {
    slot.filled = 0;
    slot.contextText[0] = '\0';
    slot.titleText[0] = '\0';
}

// At most `maxBytes` of the text, with its line breaks as spaces: a stored
// text can never end a line of the map early.
template <std::size_t N> void storeText(char (&field)[N], const char* text, std::size_t maxBytes) {
    std::string stored(cutToBytes(text != nullptr ? text : "", maxBytes));
    for (char& c : stored)
        if (c == '\r' || c == '\n')
            c = ' ';
    copyTruncated(field, stored.c_str());
}

Stored storeEntry(LibraryState& state, const char* context, const char* title) {
    // The table has 900 slots, the tracker's topic limit: a topic beyond them
    // is refused, and the word processor told once per map.
    if (state.mapCount >= kMapSlots) {
        if (state.mapFullTold != 0)
            return Stored::mapFullTold;
        state.mapFullTold = 1;
        return Stored::mapFull;
    }
    MapSlot& slot = state.mapTable[state.mapCount];
    // A context string has 11 characters, a title up to 119: longer texts
    // are cut to what the tracker reads of them.
    storeText(slot.contextText, context, kMapContextLength);
    storeText(slot.titleText, title, kMapTitleLength);
    slot.filled = 1;
    ++state.mapCount;
    return Stored::yes;
}

} // namespace

extern "C" {

void INITGLOBALARRAYS(void) {
    LibraryContext::instance().withState([](LibraryState& state) {
        for (MapSlot& slot : state.mapTable)
            emptySlot(slot);
        state.mapCount = 0;
        state.mapFullTold = 0;
        return 0;
    });
}

void STOREARRAY(const char* context, const char* title) {
    auto& library = LibraryContext::instance();
    const Stored stored = library.withState(
        [context, title](LibraryState& state) { return storeEntry(state, context, title); });
    if (stored == Stored::mapFull)
        showNotice(library.application(), "The map holds no more than 900 topics", "ERROR");
}

int16_t SAVEMAPVALUES(const char* fileName, int16_t first) {
    auto& library = LibraryContext::instance();
    // Written under the state's lock, so no other export changes the table
    // between writing it and emptying it (a file asks nothing of the desktop).
    const bool written = library.withState([fileName, first](LibraryState& state) {
        const std::span<const MapSlot> slots(state.mapTable,
                                             static_cast<std::size_t>(state.mapCount));
        if (!rewriteAuthoredFile(fileName, [slots, first](const std::string& before) {
                return withMapSection(before, slots, first);
            }))
            return false;
        for (int i = 0; i < state.mapCount; ++i)
            emptySlot(state.mapTable[i]);
        state.mapCount = 0;
        state.mapFullTold = 0;
        return true;
    });
    if (!written)
        tellCannotOpen(library.application(), fileName);
    return written ? 1 : 0;
}

} // extern "C"
