#include "StepTable.h"

#include "Steps.h"

#include <algorithm>

namespace pathwise::wordproc {

const std::vector<StepSpec>& stepTable() {
    static const std::vector<StepSpec> steps{
        mapStep(),  keywordStep(), goToStep(),    crossReferenceStep(),
        pageStep(), zoomStep(),    pictureStep(), adoptStep()};
    return steps;
}

const StepSpec* findStep(std::string_view name) {
    const auto& steps = stepTable();
    const auto found = std::find_if(steps.begin(), steps.end(),
                                    [name](const StepSpec& step) { return step.name == name; });
    return found == steps.end() ? nullptr : &*found;
}

std::string stepsUsage() {
    std::string usage;
    for (const StepSpec& step : stepTable())
        usage.append("  ")
            .append(step.name)
            .append(" ")
            .append(step.usage)
            .append("\n      ")
            .append(step.summary)
            .append("\n");
    return usage;
}

} // namespace pathwise::wordproc
