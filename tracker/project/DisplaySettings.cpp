#include "project/DisplaySettings.h"

#include <algorithm>

namespace pathwise::tracker {

RgbColour DisplaySettings::ColourOfLevel(int level) const {
    return LevelColors[static_cast<std::size_t>(std::clamp(level, 0, ColouredLevels - 1))];
}

} // namespace pathwise::tracker
