#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace pathwise::wordproc {

// A whole file's bytes; nothing when it cannot be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& file);

} // namespace pathwise::wordproc
