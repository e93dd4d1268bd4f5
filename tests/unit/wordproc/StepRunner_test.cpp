// Every line of a script is checked against the step table before any runs.

#include "StepRunner.h"

#include <gtest/gtest.h>

namespace pathwise::wordproc {
namespace {

// Builds a script whose line numbers are 1, 3, 5 and so on, so an error shows which line failed.
// Returns the plan's error, or else the planned step names, each followed by a space.
std::string planned(const std::vector<std::vector<std::string>>& lines) {
    std::vector<ScriptLine> script;
    for (std::size_t i = 0; i < lines.size(); ++i)
        script.push_back({static_cast<int>(2 * i + 1), lines[i]});
    const auto plan = planSteps(script, "steps.txt");
    if (const auto* wrong = std::get_if<std::string>(&plan))
        return *wrong;
    std::string names;
    for (const PlannedStep& step : std::get<std::vector<PlannedStep>>(plan))
        names += std::string(step.spec->name) + " ";
    return names;
}

// The four steps map, keywords, goto and xref are each accepted with their words and options.
TEST(StepRunner, EveryStepOfTheTableIsPlannedWithItsWords) {
    EXPECT_EQ(planned({{"map", "A.HPJ", "topics.txt", "--first=1"},
                       {"keywords", "A.KEY", "texts.txt", "--minimum=3", "--digits"},
                       {"goto", "A.HPJ"},
                       {"xref", "A.HPJ", "oven", "dough"}}),
              "map keywords goto xref ");
}

// The second line has the number 3, which appears in the error. goto takes exactly one word, and
// xref takes at least one phrase after the project. Option errors are prefixed with the step's
// name.
TEST(StepRunner, TheFirstWrongLineIsToldWithItsPlace) {
    struct Row {
        std::vector<std::vector<std::string>> lines;
        std::string error;
    };
    for (const Row& row : {
             Row{{{"goto", "A.HPJ"}, {"print", "A.HPJ"}},
                 "steps.txt:3: no step is called \"print\""},
             Row{{{"goto"}}, "steps.txt:1: usage: goto PROJECT"},
             Row{{{"goto", "A.HPJ", "B.HPJ"}}, "steps.txt:1: usage: goto PROJECT"},
             Row{{{"xref", "A.HPJ"}}, "steps.txt:1: usage: xref PROJECT PHRASE..."},
             Row{{{"map", "A.HPJ", "t.txt", "--first"}},
                 "steps.txt:1: map: --first needs a value: --first=..."},
         })
        EXPECT_EQ(planned(row.lines), row.error);
}

} // namespace
} // namespace pathwise::wordproc
