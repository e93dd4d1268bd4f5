#pragma once

#include <filesystem>
#include <string_view>

namespace pathwise::profile {

// Replaces the contents of a file all at once: the bytes go to a temporary
// file in the same directory, which is flushed to disk and renamed over the
// file, so a reader sees either the old or the new contents, never a mix.
// An existing file keeps its permission bits (and, where allowed, its owner);
// a new file gets 0666 less the umask. The directory must exist. A
// read-only file (see isReadOnly) is not replaced: the result is false.
bool replaceFileAtomically(const std::filesystem::path& file, std::string_view bytes);

} // namespace pathwise::profile
