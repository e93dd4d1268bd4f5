#pragma once

// Where a help file named in a request lies. A name with a directory, or one
// that exists as written (or whose project lies beside it), is taken as it is; a bare name is also
// looked for, without regard to case, among the system's installed help files: the folders named in
// PATHWISE_HELP_PATH (separated by ':'), then the folder share/pathwise beside the program's folder
// (of an installation, and of a build, which lays its tree out the same way).

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pathwise::winhelp {

// The folders of the system's installed help files, in search order.
[[nodiscard]] std::vector<std::filesystem::path> SystemHelpFolders();

[[nodiscard]] std::optional<std::filesystem::path>
LocateHelpFile(const std::string& name, const std::vector<std::filesystem::path>& folders);

} // namespace pathwise::winhelp
