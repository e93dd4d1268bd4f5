#pragma once

// Whole files and texts for tests: written and read byte for byte.

#include <filesystem>
#include <string>
#include <vector>

namespace pathwise::testing {

void writeTextFile(const std::filesystem::path& path, const std::string& text);
std::string readTextFile(const std::filesystem::path& path);

// The lines, each ended by a newline.
std::string joinedLines(const std::vector<std::string>& lines);

inline bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

} // namespace pathwise::testing
