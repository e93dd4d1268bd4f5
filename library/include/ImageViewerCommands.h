#pragma once

// The menu commands of the image viewer (window class "WinGIF") that its
// control bar posts.

#include <cstdint>

namespace pathwise::image_viewer {

enum Command : std::uint32_t {
    DoubleSize = 1030,
    TripleSize = 1031,
    OriginalSize = 1040,
};

} // namespace pathwise::image_viewer
