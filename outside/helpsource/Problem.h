#pragma once

// A problem found while reading a help project, at the place of the line
// that shows it: the file (as the project's author would name it) and the
// line number (0 when it concerns the whole file).

#include <string>
#include <vector>

namespace pathwise::helpsource {

struct SourcePlace {
    std::string file;
    int line = 0;

    friend bool operator==(const SourcePlace&, const SourcePlace&) = default;
};

struct Problem {
    SourcePlace place;
    std::string text;

    friend bool operator==(const Problem&, const Problem&) = default;
};

// "file:line: text".
[[nodiscard]] std::string ToString(const Problem& problem);

// Each problem once, in the order first found.
[[nodiscard]] std::vector<Problem> WithoutRepeats(std::vector<Problem> problems);

} // namespace pathwise::helpsource
