#pragma once

#include <filesystem>

namespace pathwise::tools {

// Writes the largest help project the tracker takes into `directory`:
// LARGE.HPJ with 900 [MAP] entries at levels 0 to 6 and titles of 119
// characters (the longest the map writer produces), LARGE.KEY with 4000
// keyword lines, each a keyword of 24 characters and a topic list of 999, and
// LARGE.HLP standing for the compiled help file. Creates the directory when
// it is missing. Returns the path of LARGE.HLP, the name to load.
std::filesystem::path WriteLargeProject(const std::filesystem::path& directory);

} // namespace pathwise::tools
