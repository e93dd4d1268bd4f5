#pragma once

// The colours the display options change, item by item of their list: item
// 0 is the selection bar, item k the text of level k. Levels deeper than 6
// share the colour of level 6 (the deepest the project file keeps), so the
// item of such a level changes that shared colour: its rows change as the
// user expects, and nothing is kept outside the table.

#include "project/DisplaySettings.h"

#include <string>

namespace pathwise::tracker {

struct ItemColour {
    RgbColour* colour; // the field of DisplaySettings
    std::string key;   // its key in the project file's "LODESTAR" section
};

// Item 0: "BackGndColor"; item k (1 or more): "ColorLevel%d" of the slot.
[[nodiscard]] ItemColour ItemColourOf(DisplaySettings& display, int item);

} // namespace pathwise::tracker
