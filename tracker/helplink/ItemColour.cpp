#include "helplink/ItemColour.h"

#include <algorithm>

namespace pathwise::tracker {

ItemColour ItemColourOf(DisplaySettings& display, int item) {
    if (item <= 0)
        return ItemColour{&display.SelectionBarColor, "BackGndColor"};
    const int slot = std::min(item, DisplaySettings::ColouredLevels - 1);
    return ItemColour{&display.LevelColors[static_cast<std::size_t>(slot)],
                      "ColorLevel" + std::to_string(slot)};
}

} // namespace pathwise::tracker
