/*
 * Renders a TextFont as its dash-joined word. The face is not part of the word, so two fonts that
 * differ only by face give the same word.
 */
#include "window/TextFont.h"

namespace pathwise::window {

std::string formatTextFont(const TextFont& font) {
    static const char* const families[] = {"standard", "serif", "sans", "fixed"};
    // The family's enum order indexes the names.
    std::string out = families[static_cast<int>(font.family)];
    if (font.halfPoints != 0)
        out += "-" + std::to_string(font.halfPoints);
    if (font.bold)
        out += "-bold";
    if (font.italic)
        out += "-italic";
    if (font.underline == TextFont::Underline::solid)
        out += "-underline";
    if (font.underline == TextFont::Underline::dotted)
        out += "-dotted";
    if (font.strikeOut)
        out += "-strike";
    return out;
}

} // namespace pathwise::window
