// Command 5: a message box that describes the tracked help file and the
// loaded project.

#include "outline/TOutlineWindow.h"
#include "project/FileInformation.h"
#include "window/MessageBox.h"

namespace pathwise::tracker {

using namespace window;

void TOutlineWindow::CmFileInformation() {
    const auto facts = ReadHelpFileFacts(project_.Files.HelpFileName);
    if (!facts) {
        (void)messageBox(app(), hwnd(), kCannotOpenHelpFileText, kCannotOpenHelpFileCaption, MB_OK);
        return;
    }
    const bool companion = modes_.companion();
    const FileInformationValues values{
        .helpFile = project_.Files.HelpFileName,
        .facts = *facts,
        .projectFile = project_.Files.SettingsFile,
        .topicCount = project_.Table.TopicCount,
        .numLevels = project_.Table.NumLevels,
        .topicGroups = companion ? 0 : state_.Groups.Count(), // as the last load found them
    };
    (void)messageBox(app(), hwnd(), FileInformationText(values, companion), kFileInformationCaption,
                     MB_OK);
}

} // namespace pathwise::tracker
