#pragma once

// The size in pixels of a picture file, read from its header: PNG, BMP, GIF
// and JPEG. Nothing for another kind of file, a damaged header, or a size
// outside 1 to 16384 pixels either way.

#include <filesystem>
#include <optional>
#include <string_view>

namespace pathwise::helpsource {

struct PictureSize {
    int width = 0;
    int height = 0;

    friend bool operator==(const PictureSize&, const PictureSize&) = default;
};

// From the file's bytes (a JPEG's size may stand anywhere before its image data).
[[nodiscard]] std::optional<PictureSize> ReadPictureSize(std::string_view bytes);
[[nodiscard]] std::optional<PictureSize> PictureSizeOfFile(const std::filesystem::path& file);

// The size on a 96 dots-per-inch screen of a metafile: a placeable Windows
// metafile (its bounds and units per inch) or an enhanced metafile (its
// frame in hundredths of a millimetre).
[[nodiscard]] std::optional<PictureSize> ReadMetafileSize(std::string_view bytes);
[[nodiscard]] std::optional<PictureSize> MetafileSizeOfFile(const std::filesystem::path& file);

} // namespace pathwise::helpsource
