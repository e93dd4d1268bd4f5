#pragma once

// Finding files the way the old platform's users expect: names without
// regard to case, in lists of folders such as PATH.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pathwise::window {

// The folders of a colon-separated list (empty entries skipped); none for null.
std::vector<std::filesystem::path> splitFolders(const char* list);

// The entry of `dir` whose name equals `name` without regard to ASCII case
// and which `accept` takes.
std::optional<std::filesystem::path>
findIgnoringCase(const std::filesystem::path& dir, const std::string& name,
                 const std::function<bool(const std::filesystem::path&)>& accept);

} // namespace pathwise::window
