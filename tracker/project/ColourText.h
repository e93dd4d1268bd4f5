#pragma once

// Colour texts as the project file keeps them: "red,green,blue".

#include "project/DisplaySettings.h"

#include <string>
#include <string_view>

namespace pathwise::tracker {

// Split at commas (a run of commas is one separator); each of the first three
// fields is read as a decimal number without its fraction, of which the low
// 8 bits count; a missing field counts as 0.
RgbColour ParseColourText(std::string_view text);

// "%u,%u,%u" of red, green and blue.
std::string FormatColourText(RgbColour colour);

} // namespace pathwise::tracker
