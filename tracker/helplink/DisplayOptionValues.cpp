#include "helplink/DisplayOptionValues.h"

#include <algorithm>

namespace pathwise::tracker {

int TypedValue(std::string_view text, OptionRange range) {
    return std::clamp(window::LeadingNumber(text, 3), range.low, range.high);
}

} // namespace pathwise::tracker
