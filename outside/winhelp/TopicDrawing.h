#pragma once

// Draws a laid-out topic: each piece of text in its font and colour, over
// what is drawn or on a background colour of its own, each picture by its
// key, frames as four thin lines round their note, and a table's rules.

#include "TopicLayout.h"
#include "window/PaintContext.h"

#include <optional>

namespace pathwise::winhelp {

// Draws the pieces that reach between `top` and `bottom` (client pixels)
// with the layout's top left corner at `origin`; the font is the standard
// one again afterwards.
void DrawTopicLayout(window::PaintContext& context, const TopicLayout& layout, window::Point origin,
                     int top, int bottom, std::optional<window::Color> background = std::nullopt);

} // namespace pathwise::winhelp
