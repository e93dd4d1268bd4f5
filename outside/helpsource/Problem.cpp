#include "Problem.h"

#include <algorithm>

namespace pathwise::helpsource {

std::string ToString(const Problem& problem) {
    return problem.place.file + ':' + std::to_string(problem.place.line) + ": " + problem.text;
}

std::vector<Problem> WithoutRepeats(std::vector<Problem> problems) {
    std::vector<Problem> once;
    for (Problem& problem : problems)
        if (std::find(once.begin(), once.end(), problem) == once.end())
            once.push_back(std::move(problem));
    return once;
}

} // namespace pathwise::helpsource
