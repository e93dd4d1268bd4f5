#pragma once

// Every step wordproc knows, by name.

#include "Step.h"

#include <string>
#include <vector>

namespace pathwise::wordproc {

const std::vector<StepSpec>& stepTable();

// The step named so; null for a name no step has.
const StepSpec* findStep(std::string_view name);

// "wordproc NAME USAGE" and the step's summary, for every step.
std::string stepsUsage();

} // namespace pathwise::wordproc
