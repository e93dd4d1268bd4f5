#pragma once

// A whole file of a help project read at once, as bytes.

#include <filesystem>
#include <optional>
#include <string>

namespace pathwise::helpsource {

// The file's bytes; nothing when it cannot be read or is larger than a help
// source ever is.
[[nodiscard]] std::optional<std::string> ReadFileBytes(const std::filesystem::path& file);

} // namespace pathwise::helpsource
