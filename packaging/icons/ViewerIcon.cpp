#include "ProgramIcons.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

namespace pathwise::icons {
namespace {

const QColor kCover(0x1f, 0x6f, 0x78);
const QColor kSpine(0x13, 0x43, 0x49);
const QColor kPages(0xf4, 0xf1, 0xe4);
const QColor kMark(0xff, 0xd5, 0x4a);

void paintBook(QPainter& painter) {
    QPainterPath pages;
    pages.addRoundedRect(QRectF(3.2, 2.2, 11.0, 12.8), 1.0, 1.0);
    painter.fillPath(pages, kPages);
    QPainterPath cover;
    cover.addRoundedRect(QRectF(2.0, 1.0, 11.5, 13.0), 1.2, 1.2);
    painter.fillPath(cover, kCover);
    painter.fillRect(QRectF(2.0, 1.0, 1.8, 13.0), kSpine);
    painter.setPen(QPen(kSpine, 0.6));
    painter.drawPath(cover);
}

void paintQuestionMark(QPainter& painter) {
    QPainterPath hook;
    const QRectF circle(6.3, 3.2, 4.8, 4.8);
    hook.arcMoveTo(circle, 160.0);
    hook.arcTo(circle, 160.0, -230.0);
    hook.lineTo(8.7, 9.6);
    painter.setPen(QPen(kMark, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(hook);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kMark);
    painter.drawEllipse(QPointF(8.7, 11.9), 1.0, 1.0);
}

} // namespace

void paintViewerIcon(QPainter& painter) {
    paintBook(painter);
    paintQuestionMark(painter);
}

} // namespace pathwise::icons
