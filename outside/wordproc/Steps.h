#pragma once

// The companion's steps, one file each; StepTable.cpp lists them.

#include "Step.h"

namespace pathwise::wordproc {

StepSpec mapStep();            // MapStep.cpp
StepSpec keywordStep();        // KeywordStep.cpp
StepSpec goToStep();           // GoToStep.cpp
StepSpec crossReferenceStep(); // CrossReferenceStep.cpp
StepSpec pageStep();           // DialogSteps.cpp
StepSpec zoomStep();           // DialogSteps.cpp
StepSpec pictureStep();        // PictureStep.cpp
StepSpec adoptStep();          // AdoptStep.cpp

} // namespace pathwise::wordproc
