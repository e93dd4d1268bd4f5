#include "HelpFileLocator.h"

#include "window/AsciiCase.h"

#include <cstdlib>
#include <utility>

namespace pathwise::winhelp {

namespace fs = std::filesystem;

namespace {

bool isFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::optional<fs::path> findIgnoringCase(const fs::path& dir, const std::string& name) {
    std::error_code error;
    for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error))
        if (window::equalsIgnoringCase(it->path().filename().string(), name) && isFile(it->path()))
            return it->path();
    return std::nullopt;
}

void addFolders(std::vector<fs::path>& folders, const char* list) {
    std::string each;
    for (const char* p = list; p != nullptr; ++p) {
        if (*p == ':' || *p == '\0') {
            if (!each.empty())
                folders.emplace_back(std::exchange(each, {}));
            if (*p == '\0')
                break;
        } else {
            each += *p;
        }
    }
}

} // namespace

std::vector<fs::path> SystemHelpFolders() {
    std::vector<fs::path> folders;
    addFolders(folders, std::getenv("PATHWISE_HELP_PATH"));
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error)
        folders.push_back(self.parent_path().parent_path() / "share" / "pathwise");
#ifdef PATHWISE_SYSTEM_HELP_DIR
    folders.emplace_back(PATHWISE_SYSTEM_HELP_DIR);
#endif
    return folders;
}

std::optional<fs::path> LocateHelpFile(const std::string& name,
                                       const std::vector<fs::path>& folders) {
    if (name.empty())
        return std::nullopt;
    const fs::path written(name);
    if (isFile(written))
        return written;
    if (written.has_parent_path())
        return findIgnoringCase(written.parent_path(), written.filename().string());
    for (const auto& folder : folders)
        if (auto found = findIgnoringCase(folder, name))
            return found;
    return std::nullopt;
}

} // namespace pathwise::winhelp
