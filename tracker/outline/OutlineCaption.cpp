#include "outline/OutlineCaption.h"

#include <cctype>

namespace pathwise::tracker {

namespace {

constexpr std::size_t kMaxCaption = 38;

std::string upper(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

} // namespace

std::string OutlineCaption(const CaptionState& state) {
    const std::string file = upper(state.helpBaseName) + ".HLP";
    std::string caption = state.crossRefMode ? kCrossReferenceCaption : "Tracker: " + file;
    if (state.displayDepth < state.numLevels) {
        if (!state.crossRefMode)
            caption = file; // "Tracker: " falls away while levels are hidden
        caption += " (Level " + std::to_string(state.displayDepth) + ")";
        if (state.openedCount > 0)
            caption += "++";
    }
    if (caption.size() > kMaxCaption)
        caption.resize(kMaxCaption);
    return caption;
}

} // namespace pathwise::tracker
