#pragma once

// A recording outline window on a project file of its own ("GUIDE.HPJ" in
// the test's settings folder) with a table of numbered topics: where the
// topic group commands read and write their groups.

#include "RecordingOutline.h"

#include <filesystem>
#include <string>

namespace pathwise::tracker {

class GroupProjectTest : public RecordingOutlineTest {
protected:
    // The window, the project's files, and `topics` topics at levels 0, 1, 2
    // in turn, titled "Topic N".
    void openProject(int topics) {
        openWindow(StartModes{});
        ASSERT_TRUE(window_);
        project_->Files.SetHelpFileName((settings_ / "GUIDE.HLP").string());
        project_->Files.SettingsFile = file().string();
        TopicTable& table = project_->Table;
        table.TopicCount = 0;
        for (int t = 0; t < topics; ++t)
            table.Topics[static_cast<std::size_t>(table.TopicCount++)] =
                TopicRecord{static_cast<std::int16_t>(t % 3), "Topic " + std::to_string(t),
                            "ctx" + std::to_string(t)};
    }

    std::filesystem::path file() const { return settings_ / "GUIDE.HPJ"; }
};

} // namespace pathwise::tracker
