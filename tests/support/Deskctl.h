#pragma once

// Running the deskctl tool from a test, as a shell script would.

#include <string>
#include <vector>

namespace pathwise::testing {

struct DeskctlRun {
    int status = -1;
    std::vector<std::string> lines;
};

// Runs deskctl (built beside the tests) to its end: its exit status and lines.
DeskctlRun runDeskctl(const std::vector<std::string>& args);

// The lines deskctl printed, or none when it failed.
std::vector<std::string> deskctlLines(const std::vector<std::string>& args);

// The one line deskctl printed, or "" when it failed or printed another count.
std::string deskctlLine(const std::vector<std::string>& args);

} // namespace pathwise::testing
