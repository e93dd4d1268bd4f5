#pragma once

// The topics of a help file, read from the help project beside it (same
// directory and name, extension HPJ): its [MAP] entries in order. A topic's
// number is its position in the section.

#include "project/TopicRecord.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace pathwise::winhelp {

using tracker::TopicRecord;

// The project file of a help file, found without regard to the case of its
// extension; nothing when there is none.
[[nodiscard]] std::optional<std::filesystem::path>
ProjectFileOf(const std::filesystem::path& helpFile);

// The [MAP] topics of the project file; empty when it cannot be read.
[[nodiscard]] std::vector<TopicRecord> ReadMapTopics(const std::filesystem::path& projectFile);

} // namespace pathwise::winhelp
