#include "qt/QtPaintContext.h"

#include "qt/BitmapRegistry.h"
#include "qt/QtText.h"

#include <QPainter>
#include <QPen>
#include <algorithm>

namespace pathwise::qt {

namespace {

using window::TextFont;

QColor toQColor(window::Color color) {
    return QColor(color.red(), color.green(), color.blue());
}

// The face a family falls back to, and what kind of face it is; the faces are
// the ones help sources name most.
struct FamilyFace {
    const char* face;
    QFont::StyleHint hint;
};

FamilyFace familyFace(TextFont::Family family) {
    switch (family) {
    case TextFont::Family::serif:
        return {"Times New Roman", QFont::Serif};
    case TextFont::Family::sans:
        return {"Arial", QFont::SansSerif};
    case TextFont::Family::fixed:
        return {"Courier New", QFont::TypeWriter};
    case TextFont::Family::standard:
        break;
    }
    return {nullptr, QFont::AnyStyle};
}

// Sizes in half points become pixels of a 96 dots-per-inch screen, so a text
// takes the same room on every screen the pictures are made on.
QFont qFontFor(const TextFont& font, const QFont& standard) {
    QFont made = standard;
    const FamilyFace family = familyFace(font.family);
    QStringList faces;
    if (!font.face.empty())
        faces << QString::fromStdString(font.face);
    if (family.face != nullptr)
        faces << family.face;
    if (!faces.isEmpty()) {
        made.setFamilies(faces);
        made.setStyleHint(family.hint);
    }
    if (font.halfPoints > 0)
        made.setPixelSize(std::max(1, (font.halfPoints * 2 + 1) / 3));
    made.setBold(font.bold);
    made.setItalic(font.italic);
    made.setUnderline(font.underline == TextFont::Underline::solid);
    made.setStrikeOut(font.strikeOut);
    return made;
}

} // namespace

QtPaintContext::QtPaintContext(QPainter& painter, const BitmapRegistry& bitmaps)
    : painter_(painter), bitmaps_(bitmaps), standard_(painter.font()), metrics_(standard_) {}

void QtPaintContext::setFont(const TextFont& font) {
    font_ = font;
    const QFont made = font == TextFont{} ? standard_ : qFontFor(font, standard_);
    painter_.setFont(made);
    metrics_ = QFontMetrics(made);
}

void QtPaintContext::drawText(window::Point at, std::string_view text) {
    const QRect cell(at.x, at.y, textWidth(text), lineHeight());
    painter_.fillRect(cell, toQColor(backgroundColor_));
    drawTransparentText(at, text);
}

void QtPaintContext::drawTransparentText(window::Point at, std::string_view text) {
    painter_.setPen(toQColor(textColor_));
    const QString shown = toQString(text);
    const int baseline = at.y + metrics_.ascent();
    painter_.drawText(QPoint(at.x, baseline), shown);
    if (font_.underline == TextFont::Underline::dotted) {
        painter_.setPen(QPen(toQColor(textColor_), 1, Qt::DotLine));
        const int y = baseline + std::max(1, metrics_.underlinePos());
        painter_.drawLine(at.x, y, at.x + metrics_.horizontalAdvance(shown) - 1, y);
    }
}

void QtPaintContext::fillRect(window::Rect area, window::Color color) {
    painter_.fillRect(QRect(area.left, area.top, area.width(), area.height()), toQColor(color));
}

void QtPaintContext::drawBitmap(window::Point at, window::Size size, std::string_view name) {
    if (const QImage* image = bitmaps_.find(name))
        painter_.drawImage(QPoint(at.x, at.y), *image, QRect(0, 0, size.width, size.height));
}

int QtPaintContext::textWidth(std::string_view text) const {
    return metrics_.horizontalAdvance(toQString(text));
}

int QtPaintContext::lineHeight() const {
    return metrics_.height();
}

int QtPaintContext::textAscent() const {
    return metrics_.ascent();
}

} // namespace pathwise::qt
