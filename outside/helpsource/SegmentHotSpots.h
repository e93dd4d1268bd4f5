#pragma once

// The hot spots of a picture of a segmented hypergraphic, as its hot spot
// block lists them: a byte 1, the number of hot spots (word), the size of
// the macro data (double word); then fifteen bytes a hot spot (three bytes
// of kind, its left, top, width and height as words, a double word hash of
// its context), the macro data (skipped), and for each hot spot two
// zero-ended strings: its name and its context string or macro.
//
// The first byte of a kind says what the hot spot does: 0xC8 a macro, 0xCC
// an invisible macro; 0xE2 a pop-up and 0xE3 a jump, 0xE6 and 0xE7 their
// invisible forms, and 0xEA, 0xEB, 0xEE, 0xEF the same to another file or
// window (bit 2: invisible; bit 0: a jump).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pathwise::helpsource {

struct SegmentHotSpot {
    enum class Kind { jump, popup, macro };

    Kind kind = Kind::jump;
    bool visible = true;
    int left = 0; // picture pixels
    int top = 0;
    int width = 0;
    int height = 0;
    std::string name{};
    std::string target{}; // the context string ("ctx>window@FILE" forms too) or the macro

    friend bool operator==(const SegmentHotSpot&, const SegmentHotSpot&) = default;
};

struct SegmentHotSpotsRead {
    std::vector<SegmentHotSpot> hotSpots;
    std::optional<std::string> problem; // the hot spots read before it stand
};

[[nodiscard]] SegmentHotSpotsRead ReadSegmentHotSpots(std::string_view block);

} // namespace pathwise::helpsource
