#include "HelpFileLocator.h"

#include "HelpTopics.h"
#include "window/FolderSearch.h"

#include <cstdlib>
#include <utility>

namespace pathwise::winhelp {

namespace fs = std::filesystem;

namespace {

bool isFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

} // namespace

std::vector<fs::path> SystemHelpFolders() {
    std::vector<fs::path> folders;
    for (auto& folder : window::splitFolders(std::getenv("PATHWISE_HELP_PATH")))
        folders.push_back(std::move(folder));
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error)
        folders.push_back(self.parent_path().parent_path() / "share" / "pathwise");
    return folders;
}

std::optional<fs::path> LocateHelpFile(const std::string& name,
                                       const std::vector<fs::path>& folders) {
    if (name.empty())
        return std::nullopt;
    const fs::path written(name);
    // A help file not yet compiled is shown from its project's sources.
    if (isFile(written) || ProjectFileOf(written))
        return written;
    if (written.has_parent_path())
        return window::findIgnoringCase(written.parent_path(), written.filename().string(), isFile);
    for (const auto& folder : folders)
        if (auto found = window::findIgnoringCase(folder, name, isFile))
            return found;
    return std::nullopt;
}

} // namespace pathwise::winhelp
