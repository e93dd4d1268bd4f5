#pragma once

// The outline window's caption.

#include <string>
#include <string_view>

namespace pathwise::tracker {

inline constexpr const char* kCrossReferenceCaption = "Tracker: CROSS REFERENCE";

struct CaptionState {
    bool crossRefMode = false;
    std::string_view helpBaseName;
    int displayDepth = 7;
    int numLevels = 7;
    int openedCount = 0;
};

// "Tracker: NAME.HLP", or "NAME.HLP (Level 2)++" when levels are hidden;
// "Tracker: CROSS REFERENCE" in the cross-reference mode. At most 38 characters.
std::string OutlineCaption(const CaptionState& state);

} // namespace pathwise::tracker
