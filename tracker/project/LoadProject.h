#pragma once

#include "project/LoaderUi.h"
#include "project/ProfileAccess.h"
#include "project/Project.h"

#include <cstdint>
#include <string_view>

namespace pathwise::tracker {

// What a load works with besides the project it fills.
struct LoaderContext {
    LoaderUi& ui;
    ProfileAccess& profile;
    bool minimiseMode = false; // the tracker runs minimised: no wait dialog
};

// Loads the help project of the help file `helpFileName` (the project's
// HelpFileName) into `project`: the project file beside the help file
// (extension HPJ) becomes SettingsFile; its first [MAP] section gives the
// topics, its section "LODESTAR" the settings NumLevels, IndentPoints and
// LineSpace, and a later [KEYWORDS] section, or else the keyword file beside
// the help file (extension KEY), the keywords. Then the outline is refreshed,
// the topic groups reloaded and the scroller's vertical unit set.
//
// 1 when the project was read; 0 when the project file could not be opened,
// which leaves the topics and keywords as they were.
std::int16_t LoadProject(Project& project, const LoaderContext& context,
                         std::string_view helpFileName);

// The same for the program's project, with its settings files.
std::int16_t LoadProject(LoaderUi& ui, std::string_view helpFileName, bool minimiseMode);

} // namespace pathwise::tracker
