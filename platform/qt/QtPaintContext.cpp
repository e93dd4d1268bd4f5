#include "qt/QtPaintContext.h"

#include "qt/BitmapRegistry.h"
#include "qt/QtText.h"

#include <QPainter>

namespace pathwise::qt {

namespace {

QColor toQColor(window::Color color) {
    return QColor(color.red(), color.green(), color.blue());
}

} // namespace

QtPaintContext::QtPaintContext(QPainter& painter, const BitmapRegistry& bitmaps)
    : painter_(painter), bitmaps_(bitmaps), metrics_(painter.font()) {}

void QtPaintContext::drawText(window::Point at, std::string_view text) {
    const QRect cell(at.x, at.y, textWidth(text), lineHeight());
    painter_.fillRect(cell, toQColor(backgroundColor_));
    drawTransparentText(at, text);
}

void QtPaintContext::drawTransparentText(window::Point at, std::string_view text) {
    painter_.setPen(toQColor(textColor_));
    painter_.drawText(QPoint(at.x, at.y + metrics_.ascent()), toQString(text));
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

} // namespace pathwise::qt
