#pragma once

#include "RecordingLoaderUi.h"
#include "TempDir.h"
#include "project/LoadProject.h"
#include "project/Project.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

namespace pathwise::tracker::testing {

inline void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A help project in a fresh directory ("P.HLP" beside "P.HPJ" and "P.KEY"),
// a project to load it into, and the recording fakes the load talks to.
class ScratchProject {
public:
    pathwise::testing::TempDir dir;
    std::unique_ptr<Project> project = std::make_unique<Project>();
    RecordingLoaderUi ui;
    RecordingProfile profile;

    [[nodiscard]] std::string helpFile() const { return (dir / "P.HLP").string(); }
    [[nodiscard]] std::string projectFile() const { return (dir / "P.HPJ").string(); }
    [[nodiscard]] std::string keywordFile() const { return (dir / "P.KEY").string(); }

    void writeProject(std::string_view bytes) const { writeFile(projectFile(), bytes); }
    void writeKeywords(std::string_view bytes) const { writeFile(keywordFile(), bytes); }

    std::int16_t load(bool minimiseMode = false) {
        return LoadProject(*project, LoaderContext{ui, profile, minimiseMode}, helpFile());
    }

    [[nodiscard]] const TopicTable& table() const { return project->Table; }
    [[nodiscard]] const KeywordIndex& keywords() const { return project->Keywords; }
};

// A [MAP] entry as the authoring companion writes it.
inline std::string mapEntry(int number, int level, std::string_view title) {
    char context[32];
    std::snprintf(context, sizeof context, "top%07d%d", number, level);
    return std::string(context) + "\t" + std::to_string(number) + "\t;" + std::string(title) + "\n";
}

// A [MAP] section of `count` entries, levels 0 to 6 in turn.
inline std::string mapSection(int count) {
    std::string text = "[MAP] \n";
    for (int i = 0; i < count; ++i)
        text += mapEntry(i, i % 7, "Topic " + std::to_string(i));
    return text;
}

} // namespace pathwise::tracker::testing
