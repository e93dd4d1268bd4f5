#pragma once

// The colours of a row of the outline and of the results window: the
// project's when Use Colours is on (the selection bar's colour behind the
// selected row, each level's colour for the text), else the system's.

#include "project/DisplaySettings.h"

namespace pathwise::window {
class PaintContext;
}

namespace pathwise::tracker {

// Sets the paint context's text and background colours for a row of `level`.
void UseRowColours(window::PaintContext& context, const DisplaySettings& display, bool selected,
                   int level);

} // namespace pathwise::tracker
