#pragma once

#include "NodeBitmaps.h"

namespace pathwise::tracker {

// "PWS_LOGO", the About box's picture (200 × 100): a guiding star over a
// path that runs into the distance, on a night-blue sky.
PixelImage drawLogo();

} // namespace pathwise::tracker
