#pragma once

// How a piece of topic text is drawn: the paint layer's font and colour for
// the source's style, and for a hot spot the look of its kind (a jump
// underlined, a pop-up underlined with dots, each in the colour of its kind,
// a jump or pop-up into another help file in the colour of that kind; see
// Link::Look for the exceptions).

#include "HelpTopic.h"
#include "HotSpotColours.h"
#include "window/Color.h"
#include "window/TextFont.h"

namespace pathwise::winhelp {

[[nodiscard]] window::TextFont FontFor(const helpsource::TextStyle& style,
                                       const helpsource::Link& link);
[[nodiscard]] window::Color ColourFor(const helpsource::TextStyle& style,
                                      const helpsource::Link& link, const HotSpotColours& colours);

// The text colour of a text that names none.
inline constexpr window::Color kTopicTextColour = window::Color::rgb(0, 0, 0);

} // namespace pathwise::winhelp
