#pragma once

// Where the tracker's dialogs place themselves: left of the outline window,
// halfway down the desktop.

namespace pathwise::window {
class Dialog;
}

namespace pathwise::tracker {

// x = the outline's left edge less the dialog's width, y = half the
// desktop's height less half the dialog's (each half truncated); a negative
// x or y becomes 0. The size stays; the dialog goes to the top.
void PlaceDialogBesideTracker(window::Dialog& dialog);

} // namespace pathwise::tracker
