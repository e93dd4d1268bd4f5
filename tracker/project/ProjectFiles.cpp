#include "project/ProjectFiles.h"

namespace pathwise::tracker {

void ProjectFiles::SetHelpFileName(std::string_view name) {
    HelpFileName = name;
    // The viewer's way of naming a help file shown in its window "second".
    SecondaryHelpFileName = HelpFileName + ">second";
}

} // namespace pathwise::tracker
