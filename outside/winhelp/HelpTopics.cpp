#include "HelpTopics.h"

#include "project/MapEntry.h"
#include "project/TextStream.h"
#include "window/AsciiCase.h"

namespace pathwise::winhelp {

namespace fs = std::filesystem;

namespace {

// Longest line part read from a project file.
constexpr std::size_t kLinePart = 256;

} // namespace

std::optional<fs::path> ProjectFileOf(const fs::path& helpFile) {
    const fs::path dir = helpFile.has_parent_path() ? helpFile.parent_path() : fs::path(".");
    const std::string wanted = helpFile.stem().string() + ".hpj";
    std::error_code error;
    for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error))
        if (window::equalsIgnoringCase(it->path().filename().string(), wanted))
            return it->path();
    return std::nullopt;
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
