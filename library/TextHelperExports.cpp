// The word processor's text helpers: a text's keyword list, and a text with
// its control characters blanked.

#include "FixedText.h"
#include "LibraryContext.h"
#include "TextCharacters.h"
#include "TrackerLink.h"
#include "WordSplitter.h"
#include "lodestar.h"

#include <string>

using namespace pathwise::lodestar;

extern "C" {

const char* SPLITKEYWORDS(const char* text, const char* excluded, int16_t minimum) {
    auto& library = LibraryContext::instance();
    auto& list = library.returned().keywordList;
    const auto words = splitWords(text != nullptr ? text : "", excluded != nullptr ? excluded : "",
                                  minimum, WordCharacters::LettersAndDigits);
    if (!words) {
        showNotice(library.application(), "Too long", "ERROR");
        copyTruncated(list, " ");
        return list;
    }
    std::string joined;
    for (const std::string& word : *words)
        joined.append(joined.empty() ? "" : ";").append(word);
    // The words and their separators come from a text shorter than the list.
    copyTruncated(list, joined.c_str());
    return list;
}

const char* REMOVECONTROLCHARS(const char* text) {
    auto& cleaned = LibraryContext::instance().returned().cleanedText;
    const std::string blanked =
        withControlCharactersBlanked(text != nullptr ? text : "", kMapTitleLength);
    copyTruncated(cleaned, blanked.c_str());
    return cleaned;
}

} // extern "C"
