#pragma once

// A picture file read for showing: PNG, JPEG, GIF or BMP, or why it could
// not be read.

#include <QImage>
#include <filesystem>
#include <string>

namespace pathwise::wingif {

struct Picture {
    QImage image;      // null when the file could not be read
    std::string error; // why, for the user
};

[[nodiscard]] Picture ReadPicture(const std::filesystem::path& file);

} // namespace pathwise::wingif
