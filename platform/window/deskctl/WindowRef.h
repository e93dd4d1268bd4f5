#pragma once

// How a command line names a window:
//   123 or 0x7b     the handle
//   @CLASS          the first top-level window of that class (in z-order)
//   REF:ID          the child of REF with that control id (REF as above)

#include "DesktopClient.h"

#include <string_view>

namespace pathwise::deskctl {

// The window named; throws Failure when there is none.
[[nodiscard]] desktop::Hwnd resolveWindow(desktop::DesktopClient& desktop, std::string_view ref);

} // namespace pathwise::deskctl
