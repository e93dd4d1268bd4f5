#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace pathwise::profile {

// One read-modify-write cycle of a whole file, serialised with every other
// program that writes the same file through this layer (settings files
// included): takes the file's lock, reads it (a missing file reads as empty),
// lets `edit` make the new bytes from the old ones (nothing: it refuses), and
// writes them atomically when they differ from what was read. Symbolic links
// are followed, so the file they name is the one rewritten.
//
// Returns false when `edit` refuses, when the file cannot be read or the lock
// taken, or when writing fails; the file is then unchanged.
bool rewriteFile(const std::filesystem::path& file,
                 const std::function<std::optional<std::string>(const std::string&)>& edit);

} // namespace pathwise::profile
