#include "ProgramIcons.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <array>

namespace pathwise::icons {
namespace {

struct OutlineRow {
    int level;
    double length; // of the title's bar
    bool selected;
};

constexpr std::array kRows{
    OutlineRow{0, 8.5, false},
    OutlineRow{1, 6.0, true},
    OutlineRow{1, 4.5, false},
    OutlineRow{2, 4.0, false},
};

const QColor kInk(0x2b, 0x3a, 0x55);
const QColor kBar(0x2b, 0x5d, 0x9b);
const QColor kPaper(0xfd, 0xfd, 0xf6);
const QColor kTitle(0x6b, 0x78, 0x8c);
const std::array kLevelColours{QColor(0x3c, 0x8d, 0x3f), QColor(0xd9, 0xa5, 0x21),
                               QColor(0xc2, 0x45, 0x2d)};

void paintPage(QPainter& painter) {
    const QRectF page(1.5, 1.5, 13.0, 13.0);
    QPainterPath outline;
    outline.addRoundedRect(page, 1.5, 1.5);
    painter.fillPath(outline, kPaper);
    painter.save();
    painter.setClipPath(outline);
    painter.fillRect(QRectF(1.5, 1.5, 13.0, 2.6), kBar);
    painter.restore();
    painter.setPen(QPen(kInk, 0.7));
    painter.drawPath(outline);
}

void paintRow(QPainter& painter, const OutlineRow& row, double top) {
    if (row.selected)
        painter.fillRect(QRectF(2.2, top - 0.5, 11.6, 2.2), kBar);
    const double node = 3.0 + 2.0 * row.level;
    painter.fillRect(QRectF(node, top, 1.4, 1.2), kLevelColours.at(row.level));
    painter.fillRect(QRectF(node + 2.0, top + 0.1, row.length, 1.0),
                     row.selected ? kPaper : kTitle);
}

} // namespace

void paintTrackerIcon(QPainter& painter) {
    paintPage(painter);
    double top = 5.4;
    for (const auto& row : kRows) {
        paintRow(painter, row, top);
        top += 2.4;
    }
}

} // namespace pathwise::icons
