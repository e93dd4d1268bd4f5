// The reader of colour texts ("red,green,blue" in the project file and in
// WIN.INI) on arbitrary bytes: never a crash; what it reads, written back,
// reads as the same colour, and is written as three numbers of 0 to 255.

#include "project/ColourText.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace pathwise::tracker;

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

bool isChannel(std::string_view field) {
    if (field.empty() || field.size() > 3 || (field.size() > 1 && field[0] == '0'))
        return false;
    int value = 0;
    for (char c : field) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return value <= 255;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const RgbColour colour = ParseColourText(text);
    check(colour <= 0xFFFFFF);

    const std::string written = FormatColourText(colour);
    const auto first = written.find(',');
    const auto second = written.find(',', first + 1);
    check(first != std::string::npos && second != std::string::npos &&
          written.find(',', second + 1) == std::string::npos);
    check(isChannel(std::string_view(written).substr(0, first)));
    check(isChannel(std::string_view(written).substr(first + 1, second - first - 1)));
    check(isChannel(std::string_view(written).substr(second + 1)));
    check(ParseColourText(written) == colour);
    return 0;
}
