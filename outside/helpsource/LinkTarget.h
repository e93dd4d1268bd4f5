#pragma once

// The hidden text after a hot spot, read as where the hot spot leads:
//   ctx            the topic of that context string
//   ctx>window     the topic, in the window of that name
//   ctx@FILE.HLP   the topic of another help file
//   !Macro()       a macro
// A leading '*' drops the hot spot's colour, a leading '%' its colour and
// underline. Spaces around the parts are dropped.

#include "HelpTopic.h"

#include <string_view>

namespace pathwise::helpsource {

// The link of a hot spot of `kind` (jump or pop-up, from the hot spot's
// style) with this hidden text; Kind::none when the text names nothing.
[[nodiscard]] Link ParseLinkTarget(std::string_view hidden, Link::Kind kind);

} // namespace pathwise::helpsource
