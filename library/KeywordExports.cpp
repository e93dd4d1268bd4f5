// The keyword authoring: the word processor scans each topic's text into the
// keyword table (SCANKEYWORDS), which gathers until the library writes it as
// the project's keyword file (SAVEKEYWORDSFILE).

#include "AuthoredFile.h"
#include "KeywordTable.h"
#include "LibraryContext.h"
#include "TrackerLink.h"
#include "WordSplitter.h"
#include "lodestar.h"

using namespace pathwise::lodestar;

extern "C" {

int16_t SCANKEYWORDS(const char* text, const char* excluded, int16_t minimum, int16_t topic,
                     int16_t allowDigits) {
    const auto words =
        splitWords(text != nullptr ? text : "", excluded != nullptr ? excluded : "", minimum,
                   allowDigits != 0 ? WordCharacters::LettersAndDigits : WordCharacters::Letters);
    auto& library = LibraryContext::instance();
    if (!words) {
        showNotice(library.application(), "Too long", "ERROR");
        return 0;
    }
    // The word processor counts topics from 1, the keyword file from 0. No
    // topic has a number below 1: such a text is not recorded, rather than
    // filed under a number that names no topic.
    if (topic < 1)
        return 0;
    library.withState([&words, topic](LibraryState& state) {
        for (const std::string& word : *words)
            addOccurrence(state.keywords, word, topic - 1);
        return 0;
    });
    return 0;
}

int16_t SAVEKEYWORDSFILE(const char* fileName) {
    auto& library = LibraryContext::instance();
    // Written under the state's lock, so no occurrence scanned meanwhile is
    // emptied with the table without having been written.
    const bool written = library.withState([fileName](LibraryState& state) {
        const std::string text = keywordFileText(state.keywords);
        if (!rewriteAuthoredFile(fileName, [&text](const std::string&) { return text; }))
            return false;
        clearKeywords(state.keywords);
        return true;
    });
    if (!written)
        tellCannotOpen(library.application(), fileName);
    return written ? 1 : 0;
}

} // extern "C"
