#pragma once

#include <filesystem>

namespace pathwise::tracker {

// Whether `file` can be read as a project or keyword file: it opens for
// reading and is a regular file. A directory, a device or a pipe fails like a
// missing file, so the loader never waits on a pipe or reads without end.
[[nodiscard]] bool ProbeFile(const std::filesystem::path& file);

} // namespace pathwise::tracker
