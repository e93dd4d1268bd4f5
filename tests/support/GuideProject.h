#pragma once

// A small help project for tests: GUIDE.HLP (a stand-in for the compiled
// file) and its project GUIDE.HPJ with four topics:
//   0 Guide Contents (level 0), 1 First Steps (1), 2 Second Thoughts (2),
//   3 Third Way (2).

#include <filesystem>
#include <string>

namespace pathwise::testing {

// Writes the two files into `folder`; answers the path of GUIDE.HLP.
std::string writeGuideProject(const std::filesystem::path& folder);

} // namespace pathwise::testing
