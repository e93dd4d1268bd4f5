#include "qt/MessageBoxLook.h"

#include "qt/QtText.h"
#include "window/MessageBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <algorithm>
#include <optional>
#include <utility>

namespace pathwise::qt {

using namespace pathwise::window;

namespace {

// In average characters: where a message's lines wrap.
constexpr int kWrapChars = 60;
// In dialog units, as the box's template has them.
constexpr int kMargin = 8;
constexpr int kIconPixels = 32;

struct Layout {
    Rect text;
    int buttonTop = 0;
    Size client;
};

std::optional<QStyle::StandardPixmap> iconOf(unsigned flags) {
    switch (flags & MB_ICONMASK) {
    case MB_ICONHAND:
        return QStyle::SP_MessageBoxCritical;
    case MB_ICONQUESTION:
        return QStyle::SP_MessageBoxQuestion;
    case MB_ICONEXCLAMATION:
        return QStyle::SP_MessageBoxWarning;
    case MB_ICONASTERISK:
        return QStyle::SP_MessageBoxInformation;
    default:
        return std::nullopt;
    }
}

void addIcon(QStyle::StandardPixmap icon, QWidget& clientArea, DialogBaseUnits units) {
    auto* label = new QLabel(&clientArea);
    label->setPixmap(
        QApplication::style()->standardIcon(icon).pixmap(QSize(kIconPixels, kIconPixels)));
    label->setGeometry(dialogXToPixels(kMargin, units), dialogYToPixels(kMargin, units),
                       kIconPixels, kIconPixels);
    label->show();
}

// The buttons' span: the left edge of the first and the right edge of the last.
std::pair<int, int> buttonSpan(const MessageBoxDialog& box) {
    int left = 0;
    int right = 0;
    bool first = true;
    for (const int id : box.answers()) {
        if (const ControlWindow* button = box.item(id)) {
            const Rect r = button->windowRect();
            left = first ? r.left : std::min(left, r.left);
            right = first ? r.right : std::max(right, r.right);
            first = false;
        }
    }
    return {left, right};
}

Layout layoutFor(const MessageBoxDialog& box, const ControlWindow& text, DialogBaseUnits units,
                 bool hasIcon) {
    const QFontMetrics metrics(QApplication::font());
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, kWrapChars * units.averageCharWidth, 1 << 20),
                             Qt::TextWordWrap | Qt::AlignLeft, toQString(text.model().text()));
    const Rect old = text.windowRect();
    const int height = std::max(needed.height() + 2, hasIcon ? kIconPixels : 0);
    const Rect textRect = Rect::at({old.left, old.top}, {needed.width() + 2, height});
    const auto [left, right] = buttonSpan(box);
    const int marginX = dialogXToPixels(kMargin, units);
    const int marginY = dialogYToPixels(kMargin, units);
    const Size client{std::max(textRect.right + marginX, right - left + 2 * marginX),
                      textRect.bottom + marginY + box.clientSize().height -
                          (box.item(box.answers().front())->windowRect().top)};
    return {textRect, textRect.bottom + marginY, client};
}

void place(MessageBoxDialog& box, const Layout& layout) {
    const auto [left, right] = buttonSpan(box);
    const int shift = (layout.client.width - (right - left)) / 2 - left;
    for (const int id : box.answers()) {
        if (ControlWindow* button = box.item(id)) {
            const Rect r = button->windowRect();
            button->move(Rect::at({r.left + shift, layout.buttonTop}, {r.width(), r.height()}));
        }
    }
    const Size old = box.clientSize();
    const int dw = layout.client.width - old.width;
    const int dh = layout.client.height - old.height;
    const Rect r = box.windowRect();
    box.move(Rect{r.left - dw / 2, r.top - dh / 2, r.right + dw - dw / 2, r.bottom + dh - dh / 2});
}

} // namespace

void dressMessageBox(MessageBoxDialog& box, QWidget& clientArea, DialogBaseUnits units) {
    ControlWindow* text = box.item(-1);
    if (text == nullptr || box.answers().empty() || box.item(box.answers().front()) == nullptr)
        return;
    const auto icon = iconOf(box.flags());
    if (icon)
        addIcon(*icon, clientArea, units);
    const Layout layout = layoutFor(box, *text, units, icon.has_value());
    text->move(layout.text);
    place(box, layout);
}

} // namespace pathwise::qt
