#include "qt/StaticBinding.h"

#include "qt/QtText.h"
#include "window/ControlWindow.h"

#include <QLabel>

namespace pathwise::qt {

using namespace pathwise::window;

namespace {

constexpr Style kKindMask = 0x0F;

Qt::Alignment alignmentFor(Style style) {
    switch (style & kKindMask) {
    case SS_CENTER:
        return Qt::AlignHCenter | Qt::AlignTop;
    case SS_RIGHT:
        return Qt::AlignRight | Qt::AlignTop;
    default:
        return Qt::AlignLeft | Qt::AlignTop;
    }
}

bool wraps(Style style) {
    const Style kind = style & kKindMask;
    return kind == SS_LEFT || kind == SS_CENTER || kind == SS_RIGHT;
}

std::string withoutMnemonics(std::string_view text) {
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

} // namespace

StaticBinding::StaticBinding(ControlWindow& window, QLabel& label)
    : ControlBinding(window, label), label_(label) {
    label.setTextFormat(Qt::PlainText);
    label.setAlignment(alignmentFor(window.style()));
    label.setWordWrap(wraps(window.style()));
    label.setFocusPolicy(Qt::NoFocus);
}

QString StaticBinding::shownText(std::string_view text, Style style) {
    return toQString((style & SS_NOPREFIX) != 0 ? std::string(text) : withoutMnemonics(text));
}

void StaticBinding::showModel() {
    const QString text = shownText(window()->model().text(), window()->style());
    if (label_.text() != text)
        label_.setText(text);
}

} // namespace pathwise::qt
