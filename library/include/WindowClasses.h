#pragma once

// The window classes by which the programs of the system find one another's
// windows: the tracker's own, the word processor's main window and the
// image viewer's. (The help viewer's are the platform's: HelpWindowClasses.h.)

namespace pathwise::window_class {

inline constexpr const char* TrackerMain = "TrackerMain";   // the outline window
inline constexpr const char* TrackerChild = "TrackerChild"; // the results window
inline constexpr const char* WordProcessor = "OpusApp";
inline constexpr const char* ImageViewer = "WinGIF";

} // namespace pathwise::window_class
