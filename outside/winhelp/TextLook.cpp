#include "TextLook.h"

namespace pathwise::winhelp {

using helpsource::FontFamily;
using helpsource::Link;
using window::TextFont;

namespace {

// Script, decorative and technical faces are drawn in the standard family
// when the named face is missing.
TextFont::Family familyOf(FontFamily family) {
    switch (family) {
    case FontFamily::roman:
        return TextFont::Family::serif;
    case FontFamily::swiss:
        return TextFont::Family::sans;
    case FontFamily::modern:
        return TextFont::Family::fixed;
    default:
        return TextFont::Family::standard;
    }
}

bool coloured(const Link& link) {
    return link.kind != Link::Kind::none && link.look == Link::Look::standard;
}

TextFont::Underline underlineOf(const helpsource::TextStyle& style, const Link& link) {
    if (link.kind == Link::Kind::none)
        return style.underline || style.doubleUnderline ? TextFont::Underline::solid
                                                        : TextFont::Underline::none;
    if (link.look == Link::Look::plain)
        return TextFont::Underline::none;
    return link.kind == Link::Kind::popup ? TextFont::Underline::dotted
                                          : TextFont::Underline::solid;
}

} // namespace

TextFont FontFor(const helpsource::TextStyle& style, const Link& link) {
    return TextFont{.family = familyOf(style.face.family),
                    .face = style.face.name,
                    .halfPoints = style.halfPoints,
                    .bold = style.bold,
                    .italic = style.italic,
                    .underline = underlineOf(style, link),
                    .strikeOut = style.strike && link.kind == Link::Kind::none};
}

window::Color ColourFor(const helpsource::TextStyle& style, const Link& link,
                        const HotSpotColours& colours) {
    if (coloured(link)) {
        const bool otherFile = !link.file.empty();
        switch (link.kind) {
        case Link::Kind::popup:
            return colours.of(otherFile ? HotSpotKind::ifPopup : HotSpotKind::popup);
        case Link::Kind::macro:
            return colours.of(HotSpotKind::macro);
        default:
            return colours.of(otherFile ? HotSpotKind::ifJump : HotSpotKind::jump);
        }
    }
    if (style.colour)
        return window::Color::rgb(style.colour->red, style.colour->green, style.colour->blue);
    return kTopicTextColour;
}

} // namespace pathwise::winhelp
