/*
 * Turns paint records into one line each: the kind's name, its numbers, then the quoted text,
 * colours and font as far as that kind carries them.
 */
#include "window/PaintRecord.h"

#include "window/QuotedText.h"

#include <cstdio>
#include <initializer_list>
#include <string>

namespace pathwise::window {
namespace {

// Each value gets a leading space, so {20, 32} gives " 20 32" and the caller puts the kind's name
// straight before it.
std::string numbers(std::initializer_list<int> values) {
    std::string out;
    for (const int value : values) {
        out += ' ';
        out += std::to_string(value);
    }
    return out;
}

// Nothing for the standard font.
std::string fontOf(const PaintRecord& r) {
    return r.font == TextFont{} ? std::string() : " font=" + formatTextFont(r.font);
}

} // namespace

std::string formatColor(Color color) {
    char hex[7];
    // Six hex digits and the terminating null fill the seven bytes; red 0, green 128, blue 0 gives
    // "008000".
    std::snprintf(hex, sizeof hex, "%02x%02x%02x", color.red(), color.green(), color.blue());
    return hex;
}

std::string formatPaintRecord(const PaintRecord& r) {
    switch (r.kind) {
    case PaintRecord::Kind::text:
        return "text" + numbers({r.x, r.y}) + ' ' + quotedText(r.text, TabAndLineFeed::hex) +
               " fg=" + formatColor(r.foreground) + " bg=" + formatColor(r.background) + fontOf(r);
    // Transparent text paints no background, so no bg field is written.
    case PaintRecord::Kind::transparentText:
        return "transparent-text" + numbers({r.x, r.y}) + ' ' +
               quotedText(r.text, TabAndLineFeed::hex) + " fg=" + formatColor(r.foreground) +
               fontOf(r);
    case PaintRecord::Kind::fill:
        return "fill" + numbers({r.x, r.y, r.width, r.height}) +
               " color=" + formatColor(r.foreground);
    case PaintRecord::Kind::bitmap:
        return "bitmap" + numbers({r.x, r.y, r.width, r.height}) + ' ' +
               quotedText(r.text, TabAndLineFeed::hex);
    }
    return {};
}

} // namespace pathwise::window
