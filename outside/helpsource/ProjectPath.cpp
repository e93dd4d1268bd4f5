#include "ProjectPath.h"

#include "window/FolderSearch.h"

namespace pathwise::helpsource {

namespace fs = std::filesystem;

namespace {

bool isFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool isFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

bool hasDrive(std::string_view name) {
    return name.size() >= 2 && name[1] == ':' &&
           ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
}

// Part by part: each folder, then the last part, matched without regard to case.
std::optional<fs::path> find(const fs::path& folder, std::string_view name, bool wantFolder) {
    const fs::path written = folder / fs::path(PortableName(name));
    if (wantFolder ? isFolder(written) : isFile(written))
        return written;
    fs::path at = folder;
    const fs::path relative = fs::path(PortableName(name)).relative_path();
    std::size_t left = static_cast<std::size_t>(std::distance(relative.begin(), relative.end()));
    for (const fs::path& part : relative) {
        --left;
        if (part == "." || part.empty())
            continue;
        if (part == "..") {
            at = at.parent_path();
            continue;
        }
        const bool last = left == 0;
        const auto found =
            window::findIgnoringCase(at, part.string(), last && !wantFolder ? isFile : isFolder);
        if (!found)
            return std::nullopt;
        at = *found;
    }
    return at;
}

} // namespace

std::string PortableName(std::string_view written) {
    std::string name(written);
    for (char& c : name)
        if (c == '\\')
            c = '/';
    if (hasDrive(name))
        name = name.substr(
            name.find_last_of('/') == std::string::npos ? 2 : name.find_last_of('/') + 1);
    return name;
}

std::optional<fs::path> FindProjectFile(const fs::path& folder, std::string_view name) {
    return find(folder, name, false);
}

std::optional<fs::path> FindProjectFolder(const fs::path& folder, std::string_view name) {
    return find(folder, name, true);
}

} // namespace pathwise::helpsource
