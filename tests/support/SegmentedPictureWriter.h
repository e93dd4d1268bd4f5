#pragma once

// Writes small segmented hypergraphics (.SHG) for tests, from a table: each
// picture's kind, packing, size and rows of pixels as they are to be read
// (already padded as the kind pads them), and its hot spots. The packings
// are written plainly (run lengths of repeats, LZ77 copies of the longest
// earlier match) so that a reader meets every kind of item.

#include <cstdint>
#include <string>
#include <vector>

namespace pathwise::testing {

struct ShgHotSpot {
    std::uint8_t kind = 0xE3; // 0xE3 jump, 0xE2 pop-up, 0xC8 macro; | 0x04 invisible
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::string name{};
    std::string target{};
};

struct ShgPicture {
    enum class Type : std::uint8_t { deviceBitmap = 5, dib = 6, metafile = 8 };
    enum class Packing : std::uint8_t {
        none = 0,
        runLengths = 1,
        lz77 = 2,
        lz77ThenRunLengths = 3
    };

    Type type = Type::dib;
    Packing packing = Packing::none;
    int dpi = 96;
    int width = 0; // pixels; a metafile: its units
    int height = 0;
    int bits = 1;
    std::vector<std::uint32_t> colours{}; // 0x00RRGGBB, a DIB's
    std::string pixels{};                 // the unpacked data; a metafile's records
    int mappingMode = 1;                  // a metafile's
    std::vector<ShgHotSpot> hotSpots{};
};

[[nodiscard]] std::string WriteSegmentedPicture(const std::vector<ShgPicture>& pictures,
                                                bool multiResolution = false);

[[nodiscard]] std::string PackRunLengths(const std::string& data);
[[nodiscard]] std::string PackLz77(const std::string& data);

} // namespace pathwise::testing
