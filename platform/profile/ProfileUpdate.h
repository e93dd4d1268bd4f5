#pragma once

#include "profile/IniText.h"

#include <filesystem>
#include <functional>

namespace pathwise::profile {

// One read-modify-write cycle of a settings file, serialised with every other
// program writing the same file: takes the file's lock, reads it (a missing
// file reads as empty), lets `edit` change the text, and writes the result
// atomically when it differs from what was read. Symbolic links are followed,
// so the file they name is the one rewritten.
//
// Returns false when `edit` refuses, when the file cannot be read or the lock
// taken, or when writing fails; the file is then unchanged.
bool updateProfileFile(const std::filesystem::path& file,
                       const std::function<bool(IniText&)>& edit);

} // namespace pathwise::profile
