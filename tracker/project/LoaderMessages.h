#pragma once

#include <string>
#include <string_view>

namespace pathwise::tracker::loader_messages {

// The message boxes of a project load: text and caption.

[[nodiscard]] inline std::string cannotOpenProject(std::string_view settingsFile) {
    return "Cannot open the file " + std::string(settingsFile) +
           ". \nEither it doesn't exist or another program is using it.";
}
inline constexpr std::string_view cannotOpenProjectCaption = "File Error!";

inline constexpr std::string_view mapOutOfMemory = "Out of Memory!";
inline constexpr std::string_view mapOutOfMemoryCaption = "Error Loading Data";

inline constexpr std::string_view keywordsOutOfMemory = "Out of memory!";
inline constexpr std::string_view keywordsOutOfMemoryCaption = "Error Loading Keywords";

} // namespace pathwise::tracker::loader_messages
