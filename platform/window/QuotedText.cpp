/*
 * Escapes a text into one double-quoted token, byte by byte, so every control character becomes
 * visible text.
 */
#include "window/QuotedText.h"

#include <cstdio>

namespace pathwise::window {

std::string quotedText(std::string_view text, TabAndLineFeed style) {
    const bool named = style == TabAndLineFeed::named;
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (named && c == '\t') {
            out += "\\t";
        } else if (named && c == '\n') {
            out += "\\n";
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(c));
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}
} // namespace pathwise::window
