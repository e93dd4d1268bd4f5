#include "project/ColourText.h"

#include <cctype>
#include <vector>

namespace pathwise::tracker {

namespace {

std::vector<std::string_view> fields(std::string_view text) {
    std::vector<std::string_view> result;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::size_t end = comma == std::string_view::npos ? text.size() : comma;
        if (end > start)
            result.push_back(text.substr(start, end - start));
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    return result;
}

// The leading decimal number of a field, as the old C runtime read it:
// blanks, a sign, digits; anything after them (a fraction) is dropped.
long leadingNumber(std::string_view field) {
    std::size_t i = 0;
    while (i < field.size() && (field[i] == ' ' || field[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == '-' || field[i] == '+'))
        negative = field[i++] == '-';
    long value = 0;
    for (; i < field.size() && std::isdigit(static_cast<unsigned char>(field[i])); ++i)
        value = (value * 10 + (field[i] - '0')) & 0xFFFF;
    return negative ? -value : value;
}

} // namespace

RgbColour ParseColourText(std::string_view text) {
    const auto parts = fields(text);
    std::uint8_t channel[3] = {0, 0, 0};
    for (std::size_t i = 0; i < 3 && i < parts.size(); ++i)
        channel[i] = static_cast<std::uint8_t>(leadingNumber(parts[i]) & 0xFF);
    return PackRgb(channel[0], channel[1], channel[2]);
}

std::string FormatColourText(RgbColour colour) {
    return std::to_string(colour & 0xFF) + ',' + std::to_string((colour >> 8) & 0xFF) + ',' +
           std::to_string((colour >> 16) & 0xFF);
}

} // namespace pathwise::tracker
