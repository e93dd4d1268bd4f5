#include "LibraryMap.h"

#include "SourceText.h"
#include "TextFile.h"
#include "lodestar.h"

#include <cstdlib>
#include <filesystem>

namespace pathwise::wordproc {

namespace {

namespace fs = std::filesystem;

// A folder of our own for the library's file, gone with the object.
class ScratchFolder {
public:
    ScratchFolder() {
        std::error_code error;
        std::string pattern = (fs::temp_directory_path(error) / "wordproc-adopt-XXXXXX").string();
        if (!error && ::mkdtemp(pattern.data()) != nullptr)
            path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code error;
        if (!path_.empty())
            fs::remove_all(path_, error);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

} // namespace

std::optional<std::vector<std::string>> libraryMapLines(const std::vector<AdoptedTopic>& topics) {
    const ScratchFolder folder;
    if (folder.path().empty())
        return std::nullopt;
    const fs::path file = folder.path() / "MAP.HPJ";
    INITGLOBALARRAYS();
    for (const AdoptedTopic& topic : topics)
        STOREARRAY(topic.context.c_str(), topic.title.c_str());
    if (SAVEMAPVALUES(file.c_str(), 1) == 0)
        return std::nullopt;
    const auto text = readWholeFile(file);
    if (!text)
        return std::nullopt;
    std::vector<std::string> lines;
    for (const std::string_view line : helpsource::SplitLines(*text))
        lines.emplace_back(line);
    if (lines.size() != topics.size() + 1)
        return std::nullopt;
    return lines;
}

} // namespace pathwise::wordproc
