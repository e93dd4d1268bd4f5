#include "PageBands.h"

#include <algorithm>

namespace pathwise::winhelp {

namespace {

// The highest top of a line or picture that starts below `top` and crosses
// `foot`; `foot` when none does.
int footAbove(const TopicLayout& layout, int top, int foot) {
    int end = foot;
    for (const LaidPiece& piece : layout.pieces)
        if (piece.kind != LaidPiece::Kind::rule && piece.box.top > top && piece.box.top < foot &&
            piece.box.bottom > foot)
            end = std::min(end, piece.box.top);
    return end;
}

} // namespace

std::vector<PageBand> PageBandsOf(const TopicLayout& layout, int pageHeight) {
    if (pageHeight <= 0 || layout.height <= pageHeight)
        return {PageBand{0, std::max(0, layout.height)}};
    std::vector<PageBand> bands;
    for (int top = 0; top < layout.height;) {
        const int foot = top + pageHeight;
        const int bottom = foot >= layout.height ? layout.height : footAbove(layout, top, foot);
        bands.push_back({top, bottom});
        top = bottom;
    }
    return bands;
}

} // namespace pathwise::winhelp
