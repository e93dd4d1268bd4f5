/*
 * Splits a colon-separated folder list and searches one folder for a name without regard to ASCII
 * case.
 */
#include "window/FolderSearch.h"

#include "window/AsciiCase.h"

#include <utility>

namespace pathwise::window {

namespace fs = std::filesystem;

std::vector<fs::path> splitFolders(const char* list) {
    std::vector<fs::path> folders;
    std::string each;
    for (const char* p = list; p != nullptr; ++p) {
        // A colon or the terminator closes the current entry; an empty entry adds nothing, so
        // "/bin::/usr/bin:" gives "/bin" and "/usr/bin".
        if (*p == ':' || *p == '\0') {
            if (!each.empty())
                folders.emplace_back(std::exchange(each, {}));
            if (*p == '\0')
                break;
        } else {
            each += *p;
        }
    }
    return folders;
}

std::optional<fs::path> findIgnoringCase(const fs::path& dir, const std::string& name,
                                         const std::function<bool(const fs::path&)>& accept) {
    std::error_code error;
    // Any error opening or advancing the listing ends the search with no result. The first entry
    // in listing order whose name matches and that accept takes wins; accept is only asked about
    // matching names.
    for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error))
        if (equalsIgnoringCase(it->path().filename().string(), name) && accept(it->path()))
            return it->path();
    return std::nullopt;
}

} // namespace pathwise::window
