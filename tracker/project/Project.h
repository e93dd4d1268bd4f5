#pragma once

#include "project/DisplaySettings.h"
#include "project/KeywordIndex.h"
#include "project/ProjectFiles.h"
#include "project/TopicTable.h"

namespace pathwise::tracker {

// Everything the tracker knows about the tracked help project. The loader
// fills one of these; the program has a single one (TheProject), which every
// window reads.
struct Project {
    TopicTable Table;
    KeywordIndex Keywords;
    ProjectFiles Files;
    DisplaySettings Display;
};

// The program's one project, created empty on first use and kept until the
// program ends.
[[nodiscard]] Project& TheProject();

} // namespace pathwise::tracker
