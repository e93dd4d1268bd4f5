#pragma once

// The hot spots of a segmented hypergraphic as a page's picture has them:
// their boxes scaled from the picture's own size to the size it is shown
// at, and their targets read as links (a jump's or pop-up's context string
// with its ">window" or "@FILE" parts; a macro as it is). A hot spot whose
// target names nothing is left out.

#include "SegmentHotSpots.h"
#include "TopicPage.h"
#include "window/Geometry.h"

#include <vector>

namespace pathwise::winhelp {

[[nodiscard]] std::vector<PictureHotSpot>
PictureHotSpotsOf(const std::vector<helpsource::SegmentHotSpot>& spots, window::Size own,
                  window::Size shown);

} // namespace pathwise::winhelp
