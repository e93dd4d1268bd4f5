#include "SegmentHotSpots.h"

#include "ByteCursor.h"

namespace pathwise::helpsource {

namespace {

constexpr std::size_t kRecordSize = 15;

std::optional<SegmentHotSpot> kindOf(std::uint32_t first) {
    SegmentHotSpot spot;
    if (first == 0xC8 || first == 0xCC)
        spot.kind = SegmentHotSpot::Kind::macro;
    else if ((first & 0xF0) == 0xE0 && (first & 0x02) != 0)
        spot.kind = (first & 1) != 0 ? SegmentHotSpot::Kind::jump : SegmentHotSpot::Kind::popup;
    else
        return std::nullopt;
    spot.visible = (first & 0x04) == 0;
    return spot;
}

} // namespace

SegmentHotSpotsRead ReadSegmentHotSpots(std::string_view block) {
    SegmentHotSpotsRead read;
    ByteCursor cursor(block);
    const auto version = cursor.byte();
    const auto count = cursor.word();
    const auto macroSize = cursor.dword();
    if (!version || !count || !macroSize) {
        read.problem = "the hot spot block is cut off";
        return read;
    }
    if (*version != 1) {
        read.problem = "the hot spot block is of an unknown version " + std::to_string(*version);
        return read;
    }
    if ((block.size() - cursor.at()) / kRecordSize < *count) {
        read.problem = "the hot spot block is cut off";
        return read;
    }
    std::vector<std::optional<SegmentHotSpot>> spots;
    for (std::uint32_t i = 0; i < *count; ++i) {
        const auto kind = cursor.byte();
        (void)cursor.word(); // the kind's other two bytes
        auto spot = kindOf(kind.value_or(0));
        const auto left = cursor.word();
        const auto top = cursor.word();
        const auto width = cursor.word();
        const auto height = cursor.word();
        (void)cursor.dword(); // the context's hash
        if (spot && left && top && width && height) {
            spot->left = static_cast<int>(*left);
            spot->top = static_cast<int>(*top);
            spot->width = static_cast<int>(*width);
            spot->height = static_cast<int>(*height);
        }
        spots.push_back(std::move(spot));
    }
    (void)cursor.take(*macroSize);
    int unknown = 0;
    for (auto& spot : spots) {
        auto name = cursor.zeroEnded();
        auto target = cursor.zeroEnded();
        if (!name || !target) {
            read.problem = "the hot spots' names are cut off";
            return read;
        }
        if (!spot) {
            ++unknown;
            continue;
        }
        spot->name = std::move(*name);
        spot->target = std::move(*target);
        read.hotSpots.push_back(std::move(*spot));
    }
    if (unknown > 0)
        read.problem = std::to_string(unknown) + " hot spot(s) of an unknown kind left out";
    return read;
}

} // namespace pathwise::helpsource
