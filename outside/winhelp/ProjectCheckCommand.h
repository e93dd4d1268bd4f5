#pragma once

// "winhelp --check PROJECT.HPJ": a help project's sources and problems for
// its author, without a window. Each source file is listed with its topics
// (context string and title, one a line), then every problem found, one a
// line as "file:line: text". A help file's name stands for the project
// beside it.

#include <filesystem>
#include <ostream>

namespace pathwise::winhelp {

// Writes the listing; 0 when the project has no problem, 1 otherwise.
int CheckProject(const std::filesystem::path& file, std::ostream& out);

} // namespace pathwise::winhelp
