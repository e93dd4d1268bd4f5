#pragma once

// The text of the file information box: the tracked help file's path, size
// and time stamp, the counts of the loaded project, and in normal mode the
// project file and the number of topic groups.

#include "project/FileStamp.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace pathwise::tracker {

inline constexpr const char* kFileInformationCaption = "Information";
inline constexpr const char* kCannotOpenHelpFileText = "Cannot open help file!";
inline constexpr const char* kCannotOpenHelpFileCaption = "Error";

// What the file system tells of the help file; its contents are never read.
struct HelpFileFacts {
    std::int64_t size = 0;
    PackedFileTime written;
};

// Opens the file read-only and reads its size and last-write time; nothing
// when it cannot be opened or is no regular file.
[[nodiscard]] std::optional<HelpFileFacts> ReadHelpFileFacts(const std::filesystem::path& file);

struct FileInformationValues {
    std::string helpFile;
    HelpFileFacts facts;
    std::string projectFile;
    int topicCount = 0;
    int numLevels = 0;
    int topicGroups = 0;
};

// The box's text. The companion modes (cross-reference and go-to) name the
// help file "Help Project File" and leave out the project file and the
// topic groups. Numbers have no leading zeros: 9:5, on 3/12/1993.
[[nodiscard]] std::string FileInformationText(const FileInformationValues& values,
                                              bool companionMode);

} // namespace pathwise::tracker
