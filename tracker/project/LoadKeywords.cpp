#include "project/LoadKeywords.h"

#include "project/FileProbe.h"
#include "project/KeywordLine.h"
#include "project/LoaderMessages.h"
#include "project/ProjectFileNames.h"

#include <new>
#include <string>

namespace pathwise::tracker {
namespace {

// Keyword lines are read in parts of at most this many characters.
constexpr std::size_t keywordPartLength = 1029;

std::optional<TextStream> openKeywordFile(ProjectFiles& files, std::string_view helpFileName) {
    files.KeywordFileName = FindSiblingFile(helpFileName, "KEY");
    if (!ProbeFile(files.KeywordFileName))
        return std::nullopt;
    return TextStream::Open(files.KeywordFileName);
}

void storeEntry(KeywordRecord& row, const KeywordFields& fields) {
    // A keyword longer than 24 characters is cut, as a topic list longer than
    // 999 is; the line still counts, so no later line is lost.
    row.Keyword.assign(fields.Keyword.substr(0, KeywordRecord::KeywordCapacity));
    row.TopicList.assign(fields.TopicList.substr(0, KeywordRecord::TopicListCapacity));
}

void readEntries(KeywordIndex& index, TextStream& stream) {
    index.EntryCount = 0;
    std::string line;
    line.reserve(keywordPartLength);
    while (index.EntryCount < KeywordIndex::Capacity && stream.ReadLine(line, keywordPartLength)) {
        const auto fields = SplitKeywordLine(line);
        if (!fields)
            return;
        storeEntry(index.Entries[index.EntryCount], *fields);
        ++index.EntryCount;
    }
}

} // namespace

std::int16_t LoadKeywords(Project& project, LoaderUi& ui, std::string_view helpFileName,
                          std::optional<TextStream> stream) {
    try {
        if (!stream)
            stream = openKeywordFile(project.Files, helpFileName);
        if (!stream)
            return 0;
        readEntries(project.Keywords, *stream);
    } catch (const std::bad_alloc&) {
        ui.showMessage(loader_messages::keywordsOutOfMemory,
                       loader_messages::keywordsOutOfMemoryCaption);
        return 0;
    }
    return 1;
}

} // namespace pathwise::tracker
