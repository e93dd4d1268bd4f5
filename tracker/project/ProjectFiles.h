#pragma once

#include <string>
#include <string_view>

namespace pathwise::tracker {

// The names of the tracked project's files. Paths are kept whole, however long.
struct ProjectFiles {
    std::string HelpFileName;          // the help file, as handed to the viewer
    std::string SecondaryHelpFileName; // HelpFileName followed by ">second"
    std::string SettingsFile;          // the help project file (extension HPJ)
    std::string KeywordFileName;       // the keyword file (extension KEY)
    std::string HelpBaseName;          // HelpFileName without directory and extension

    // Sets HelpFileName and rebuilds SecondaryHelpFileName from it.
    void SetHelpFileName(std::string_view name);
};

} // namespace pathwise::tracker
