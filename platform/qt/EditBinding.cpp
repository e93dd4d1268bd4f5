#include "qt/EditBinding.h"

#include "qt/QtText.h"
#include "window/EditWindow.h"

#include <QLineEdit>
#include <algorithm>
#include <limits>

namespace pathwise::qt {

using namespace pathwise::window;

namespace {

Qt::Alignment alignmentFor(Style style) {
    if ((style & ES_RIGHT) != 0)
        return Qt::AlignRight | Qt::AlignVCenter;
    if ((style & ES_CENTER) != 0)
        return Qt::AlignHCenter | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

int maxLengthFor(std::size_t limit) {
    return static_cast<int>(std::min<std::size_t>(limit, std::numeric_limits<int>::max()));
}

} // namespace

EditBinding::EditBinding(EditWindow& window, QLineEdit& line)
    : ControlBinding(window, line), control_(window), line_(line) {
    const Style style = window.style();
    line.setAlignment(alignmentFor(style));
    line.setReadOnly((style & ES_READONLY) != 0);
    line.setEchoMode((style & ES_PASSWORD) != 0 ? QLineEdit::Password : QLineEdit::Normal);
    line.setFocusPolicy(Qt::StrongFocus);
    QObject::connect(&line, &QLineEdit::textEdited, this, [this](const QString& text) {
        (void)sendUserAction(WM_SETTEXT, 0, 0, fromQString(text));
    });
}

void EditBinding::showModel() {
    const QString text = toQString(control_.edit().text());
    // The limit holds the user's typing; the program's text may be longer.
    const int limit =
        std::max(maxLengthFor(control_.edit().limit()), static_cast<int>(text.size()));
    if (line_.maxLength() != limit)
        line_.setMaxLength(limit);
    if (line_.text() != text)
        line_.setText(text);
}

} // namespace pathwise::qt
