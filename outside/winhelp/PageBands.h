#pragma once

// Where a printed topic's pages begin and end: bands of its layout no
// higher than a page, each ending above the first line or picture that
// would cross the page's foot (a table's rules may cross; a piece higher
// than a page is cut where the page ends).

#include "TopicLayout.h"

#include <vector>

namespace pathwise::winhelp {

struct PageBand {
    int top = 0;    // layout pixels
    int bottom = 0; // below the band

    friend bool operator==(const PageBand&, const PageBand&) = default;
};

// At least one band, also for an empty layout.
[[nodiscard]] std::vector<PageBand> PageBandsOf(const TopicLayout& layout, int pageHeight);

} // namespace pathwise::winhelp
