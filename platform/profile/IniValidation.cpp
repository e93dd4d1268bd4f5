#include "profile/IniValidation.h"

namespace pathwise::profile {
namespace {

bool holdsLineBreakOrNul(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

} // namespace

bool isStorableSection(std::string_view name) {
    return !holdsLineBreakOrNul(name) && name.find(']') == std::string_view::npos;
}

bool isStorableKey(std::string_view key) {
    if (key.empty() || key.front() == ';' || key.front() == '[')
        return false;
    return !holdsLineBreakOrNul(key) && key.find('=') == std::string_view::npos;
}

bool isStorableValue(std::string_view value) {
    return !holdsLineBreakOrNul(value);
}

} // namespace pathwise::profile
