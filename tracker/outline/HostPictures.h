#pragma once

// Hands the tracker's pictures to the host that draws them.

#include "window/Host.h"

namespace pathwise::tracker {

// Under the Qt host, every picture of the tracker's resources becomes a
// bitmap the paint context draws by name; the headless host needs none.
void RegisterPictures(window::Host& host);

} // namespace pathwise::tracker
