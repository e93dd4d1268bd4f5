#pragma once

// Where the files and folders a help project names lie. Authors write names
// for a system that ignores the case of letters and separates folders by
// '\': every part of a name is found without regard to case, and '\' is
// read as '/'. A name with a drive ("C:\PROJ\APP.HM") keeps only its last
// part, as the file is looked for in the project's own folders.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pathwise::helpsource {

// The name with '/' for '\', a drive name reduced to its last part.
[[nodiscard]] std::string PortableName(std::string_view written);

// The file `name` (relative, any case) under `folder`.
[[nodiscard]] std::optional<std::filesystem::path>
FindProjectFile(const std::filesystem::path& folder, std::string_view name);

// The folder `name` (relative, any case) under `folder`.
[[nodiscard]] std::optional<std::filesystem::path>
FindProjectFolder(const std::filesystem::path& folder, std::string_view name);

} // namespace pathwise::helpsource
