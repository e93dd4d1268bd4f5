#include "HelpTopics.h"

#include "project/MapEntry.h"
#include "project/ProjectFileNames.h"
#include "project/TextStream.h"

namespace pathwise::winhelp {

namespace fs = std::filesystem;

namespace {

// Longest line part read from a project file.
constexpr std::size_t kLinePart = 256;

} // namespace

// The tracker's own rule, so the viewer shows the topics the tracker lists.
std::optional<fs::path> ProjectFileOf(const fs::path& helpFile) {
    const fs::path project = tracker::FindSiblingFile(helpFile.string(), "HPJ");
    std::error_code error;
    if (!fs::is_regular_file(project, error))
        return std::nullopt;
    return project;
}

std::vector<TopicRecord> ReadMapTopics(const fs::path& projectFile) {
    std::vector<TopicRecord> topics;
    auto stream = tracker::TextStream::Open(projectFile);
    if (!stream)
        return topics;
    std::string line;
    bool inMap = false;
    while (stream->ReadLine(line, kLinePart)) {
        if (!inMap) {
            inMap = tracker::IsMapHeader(line);
            continue;
        }
        if (!tracker::IsMapEntry(line))
            break;
        tracker::ReadMapEntry(line, topics.emplace_back());
    }
    return topics;
}

} // namespace pathwise::winhelp
