// Command 5: a message box that describes the tracked help file and the
// loaded project.

#include "outline/TOutlineWindow.h"
#include "profile/PrivateProfile.h"
#include "project/FileInformation.h"
#include "window/MessageBox.h"

#include <algorithm>

namespace pathwise::tracker {

using namespace window;

namespace {

// The most topic groups a project keeps.
constexpr int kTopicGroupCapacity = 30;

} // namespace

// The number of topic groups the project file holds ("NumGroups" of its
// "LODESTAR" section), held to what the groups can take.
int TOutlineWindow::TopicGroupCount() const {
    const int stored =
        profile::getPrivateProfileInt("LODESTAR", "NumGroups", 0, project_.Files.SettingsFile);
    return std::clamp(stored, 0, kTopicGroupCapacity);
}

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
        .topicGroups = companion ? 0 : TopicGroupCount(),
    };
    (void)messageBox(app(), hwnd(), FileInformationText(values, companion), kFileInformationCaption,
                     MB_OK);
}

} // namespace pathwise::tracker
