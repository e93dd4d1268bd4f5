#include "helplink/DisplayOptionValues.h"

#include "window/Messages.h"

#include <algorithm>
#include <cctype>

namespace pathwise::tracker {

namespace {

using namespace window;

enum class Move { by, thumb, toLow, toHigh };

struct ScrollRule {
    int code;
    Move move;
    int amount; // for Move::by
};

constexpr ScrollRule kScrollRules[] = {
    {SB_LINEUP, Move::by, -1},    {SB_LINEDOWN, Move::by, +1},     {SB_PAGEUP, Move::by, -10},
    {SB_PAGEDOWN, Move::by, +10}, {SB_THUMBTRACK, Move::thumb, 0}, {SB_TOP, Move::toLow, 0},
    {SB_BOTTOM, Move::toHigh, 0},
};

int held(int value, OptionRange range) {
    return std::clamp(value, range.low, range.high);
}

} // namespace

int ScrolledValue(int code, int value, int thumbPosition, OptionRange range) {
    const auto rule = std::find_if(std::begin(kScrollRules), std::end(kScrollRules),
                                   [code](const ScrollRule& r) { return r.code == code; });
    if (rule == std::end(kScrollRules))
        return held(value, range);
    switch (rule->move) {
    case Move::by:
        return held(value + rule->amount, range);
    case Move::thumb:
        return held(thumbPosition, range);
    case Move::toLow:
        return range.low;
    case Move::toHigh:
        return range.high;
    }
    return held(value, range);
}

int TypedValue(std::string_view text, OptionRange range) {
    const std::string_view first = text.substr(0, 3);
    std::size_t i = 0;
    while (i < first.size() && std::isspace(static_cast<unsigned char>(first[i])))
        ++i;
    bool negative = false;
    if (i < first.size() && (first[i] == '-' || first[i] == '+'))
        negative = first[i++] == '-';
    int value = 0;
    for (; i < first.size() && std::isdigit(static_cast<unsigned char>(first[i])); ++i)
        value = value * 10 + (first[i] - '0');
    return held(negative ? -value : value, range);
}

} // namespace pathwise::tracker
