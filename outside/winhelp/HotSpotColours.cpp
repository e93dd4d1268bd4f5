#include "HotSpotColours.h"

#include "profile/WinIni.h"
#include "project/ColourText.h"
#include "project/WinHelpColours.h"

#include <string>

namespace pathwise::winhelp {

namespace {

// A colour text is read up to 24 characters.
constexpr std::size_t kColourTextSize = 25;

} // namespace

HotSpotColours ReadHotSpotColours() {
    HotSpotColours read;
    for (std::size_t i = 0; i < read.colours.size(); ++i) {
        std::string text = profile::getProfileString(
            tracker::kWinHelpColourSection, tracker::kWinHelpColourKeys[i], "", kColourTextSize);
        if (text.find(',') == std::string::npos)
            text = tracker::kDefaultWinHelpColourText;
        read.colours[i] = window::Color{tracker::ParseColourText(text)};
    }
    return read;
}

} // namespace pathwise::winhelp
