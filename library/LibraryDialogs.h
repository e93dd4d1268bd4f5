#pragma once

// The dialog templates of the library: the word processor's page and zoom
// dialogs and the image viewer's control bar.

#include "window/DialogTemplate.h"

namespace pathwise::lodestar {

[[nodiscard]] window::DialogTemplate PageSelectTemplate();
[[nodiscard]] window::DialogTemplate DynaZoomTemplate();
[[nodiscard]] window::DialogTemplate ViewerBarTemplate();

} // namespace pathwise::lodestar
