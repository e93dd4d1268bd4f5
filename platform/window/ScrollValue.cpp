/*
 * Turns a scroll code or typed text into the number shown in a field that has a scroll bar.
 * ScrolledValue looks the code up in a small table of moves. It puts the range in order first, so
 * a reversed range still works, and holds every stepped or dragged result inside it. LeadingNumber
 * reads the field's text by hand and never throws.
 */
#include "window/ScrollValue.h"

#include "window/Messages.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace pathwise::window {

namespace {

enum class Move { by, thumb, toLow, toHigh };

struct ScrollRule {
    int code;
    Move move;
    int amount; // for Move::by
};

// Codes missing here, such as the thumb released, make the lookup fail and keep the value.
constexpr ScrollRule kScrollRules[] = {
    {SB_LINEUP, Move::by, -1},    {SB_LINEDOWN, Move::by, +1},     {SB_PAGEUP, Move::by, -10},
    {SB_PAGEDOWN, Move::by, +10}, {SB_THUMBTRACK, Move::thumb, 0}, {SB_TOP, Move::toLow, 0},
    {SB_BOTTOM, Move::toHigh, 0},
};

ValueRange ordered(ValueRange range) {
    return range.low <= range.high ? range : ValueRange{range.high, range.low};
}

int held(int value, ValueRange range) {
    return std::clamp(value, range.low, range.high);
}

} // namespace

int ScrolledValue(int code, int value, int thumbPosition, ValueRange range) {
    // Example: range {100, 0} becomes {0, 100}, and SB_PAGEDOWN from 95 gives 105, which is held
    // to 100.
    range = ordered(range);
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

int LeadingNumber(std::string_view text, std::size_t characters) {
    const std::string_view first = text.substr(0, characters);
    std::size_t i = 0;
    while (i < first.size() && std::isspace(static_cast<unsigned char>(first[i])))
        ++i;
    bool negative = false;
    // Only one sign is read, and digits must follow it directly, so "--5" reads as 0.
    if (i < first.size() && (first[i] == '-' || first[i] == '+'))
        negative = first[i++] == '-';
    int value = 0;
    for (; i < first.size() && std::isdigit(static_cast<unsigned char>(first[i])); ++i)
        value = value * 10 + (first[i] - '0');
    return negative ? -value : value;
}

} // namespace pathwise::window
