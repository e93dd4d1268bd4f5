#pragma once

// The help viewer's top-level windows, as other programs find them.

namespace pathwise::window_class {

inline constexpr const char* HelpMain = "MS_WINHELP";                 // its main window
inline constexpr const char* HelpSecondary = "MS_WINTOPIC_SECONDARY"; // its secondary window
inline constexpr const char* HelpDocument = "MS_WINDOC";  // a main window of the other kind
inline constexpr const char* HelpHistory = "MS_WIN_PATH"; // its history list

} // namespace pathwise::window_class
