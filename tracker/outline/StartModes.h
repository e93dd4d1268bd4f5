#pragma once

namespace pathwise::tracker {

// The start modes the command line chose; fixed for the tracker's life.
struct StartModes {
    bool CrossRefMode = false; // "winword": topics picked for cross references
    bool GoToMode = false;     // "wfwgoto": one topic picked to go to
    bool MinimiseMode = false; // "minimise": start minimised, no wait dialog

    bool companion() const { return CrossRefMode || GoToMode; }
};

} // namespace pathwise::tracker
