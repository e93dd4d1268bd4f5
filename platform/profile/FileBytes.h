#pragma once

#include <filesystem>
#include <string>

namespace pathwise::profile {

struct FileBytes {
    enum class Status {
        read,    // bytes holds the whole file
        missing, // there is no such file; bytes is empty
        failed,  // the file exists but could not be read (or is not a regular file)
    };
    Status status = Status::missing;
    std::string bytes;
};

// Reads a whole file as bytes, whatever they are.
[[nodiscard]] FileBytes readFileBytes(const std::filesystem::path& file);

} // namespace pathwise::profile
