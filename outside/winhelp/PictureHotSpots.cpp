#include "PictureHotSpots.h"

#include "LinkTarget.h"

namespace pathwise::winhelp {

using helpsource::Link;
using helpsource::SegmentHotSpot;

namespace {

Link linkOf(const SegmentHotSpot& spot) {
    switch (spot.kind) {
    case SegmentHotSpot::Kind::macro:
        return {.kind = spot.target.empty() ? Link::Kind::none : Link::Kind::macro,
                .target = spot.target,
                .window = {},
                .file = {}};
    case SegmentHotSpot::Kind::popup:
        return helpsource::ParseLinkTarget(spot.target, Link::Kind::popup);
    case SegmentHotSpot::Kind::jump:
        break;
    }
    return helpsource::ParseLinkTarget(spot.target, Link::Kind::jump);
}

int scaled(int value, int shown, int own) {
    if (own <= 0)
        return value;
    return static_cast<int>(static_cast<long long>(value) * shown / own);
}

} // namespace

std::vector<PictureHotSpot> PictureHotSpotsOf(const std::vector<SegmentHotSpot>& spots,
                                              window::Size own, window::Size shown) {
    std::vector<PictureHotSpot> out;
    for (const SegmentHotSpot& spot : spots) {
        Link link = linkOf(spot);
        if (link.kind == Link::Kind::none || link.target.empty())
            continue;
        const window::Rect box{scaled(spot.left, shown.width, own.width),
                               scaled(spot.top, shown.height, own.height),
                               scaled(spot.left + spot.width, shown.width, own.width),
                               scaled(spot.top + spot.height, shown.height, own.height)};
        out.push_back({box, std::move(link), spot.visible});
    }
    return out;
}

} // namespace pathwise::winhelp
