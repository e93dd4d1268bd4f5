#include "project/ProjectFileNames.h"

#include "window/FolderSearch.h"

#include <filesystem>
#include <system_error>

namespace pathwise::tracker {
namespace {

std::size_t fileNameStart(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? 0 : slash + 1;
}

// Position of the "." that starts the extension, or npos.
std::size_t extensionDot(std::string_view path) {
    const auto dot = path.rfind('.');
    if (dot == std::string_view::npos || dot < fileNameStart(path))
        return std::string_view::npos;
    return dot;
}

} // namespace

std::string SiblingFileName(std::string_view helpFileName, std::string_view extension) {
    const auto dot = extensionDot(helpFileName);
    std::string name;
    if (dot != std::string_view::npos)
        name = helpFileName.substr(0, dot + 1);
    name += extension;
    return name;
}

std::string FindSiblingFile(std::string_view helpFileName, std::string_view extension) {
    namespace fs = std::filesystem;
    std::string exact = SiblingFileName(helpFileName, extension);
    std::error_code error;
    if (fs::exists(exact, error))
        return exact;
    const auto start = fileNameStart(exact);
    const std::string folder = start == 0 ? std::string(".") : exact.substr(0, start);
    const auto found =
        window::findIgnoringCase(folder, exact.substr(start), [](const fs::path&) { return true; });
    return found ? exact.substr(0, start) + found->filename().string() : exact;
}

std::string BaseNameOf(std::string_view helpFileName) {
    const auto start = fileNameStart(helpFileName);
    const auto dot = extensionDot(helpFileName);
    const auto end = dot == std::string_view::npos ? helpFileName.size() : dot;
    return std::string(helpFileName.substr(start, end - start));
}

} // namespace pathwise::tracker
