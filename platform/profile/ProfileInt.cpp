#include "profile/ProfileInt.h"

#include "profile/AsciiText.h"

#include <cstdint>
#include <limits>

namespace pathwise::profile {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<int> parseProfileInt(std::string_view value) {
    value = trimBlanks(value);
    const bool negative = !value.empty() && value.front() == '-';
    if (!value.empty() && (value.front() == '-' || value.front() == '+'))
        value.remove_prefix(1);
    if (value.empty() || !isDigit(value.front()))
        return std::nullopt;

    // Counting beyond this bound cannot change the clamped result.
    constexpr std::int64_t bound = std::int64_t{std::numeric_limits<int>::max()} + 1;
    std::int64_t magnitude = 0;
    for (std::size_t i = 0; i < value.size() && isDigit(value[i]); ++i) {
        magnitude = magnitude * 10 + (value[i] - '0');
        if (magnitude > bound)
            magnitude = bound;
    }
    const std::int64_t number = negative ? -magnitude : magnitude;
    if (number > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return static_cast<int>(number);
}

} // namespace pathwise::profile
