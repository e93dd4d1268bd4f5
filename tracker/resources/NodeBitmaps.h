#pragma once

// The tracker's pictures, drawn by us as pixel rows: the three node pictures
// of the outline ("MoreLevels", "LeafNode", "OpenLevel", 14 × 15) and the
// icon "PathwiseIcn" (32 × 32).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pathwise::tracker {

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb; // row by row, 0xAARRGGBB
};

std::optional<PixelImage> loadBitmap(std::string_view name);

// Every picture name loadBitmap knows.
const std::vector<std::string>& bitmapNames();

} // namespace pathwise::tracker
