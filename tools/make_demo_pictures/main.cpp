// make_demo_pictures DIRECTORY
// Draws the pictures of the demo's help topics into DIRECTORY as PNG files:
// a loaf and an oven (small pictures for the text), the day board and the
// oven strip of the planner's main window.

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdlib>
#include <functional>
#include <iostream>

namespace {

// Shared palette: kPaper fills the two wide pictures, kCrust and kCrumb colour the loaf, kSteel
// and kFire the oven, and kGrid the day board's lines.
const QColor kInk(40, 40, 40);
const QColor kPaper(255, 255, 255);
const QColor kCrust(176, 112, 48);
const QColor kCrumb(236, 196, 132);
const QColor kSteel(120, 128, 136);
const QColor kFire(232, 96, 32);
const QColor kGrid(208, 208, 208);

// Draws one picture on a transparent ARGB image of the given size and writes it to folder/name,
// with the file format chosen from the name's extension. The painter is ended before saving, so
// none is still active on the image. Returns false, and prints the name, when the file cannot be
// written.
bool save(const QDir& folder, const char* name, QSize size,
          const std::function<void(QPainter&)>& draw) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    painter.end();
    const bool saved = image.save(folder.filePath(name));
    if (!saved)
        std::cerr << "make_demo_pictures: cannot write " << name << '\n';
    return saved;
}

// A 48 by 32 loaf: a crust closed along a flat base at y 28, with three crumb-coloured slashes
// across the top.
void loaf(QPainter& p) {
    QPainterPath crust;
    crust.moveTo(4, 28);
    crust.cubicTo(2, 6, 46, 6, 44, 28);
    crust.closeSubpath();
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kCrust);
    p.drawPath(crust);
    p.setPen(QPen(kCrumb, 2));
    for (int x : {14, 22, 30})
        p.drawLine(x, 13, x + 6, 19);
}

// A 32 by 32 oven: a steel body, a dark door with a fire glow, and four knobs along the top edge.
void oven(QPainter& p) {
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kSteel);
    p.drawRoundedRect(QRectF(2, 2, 28, 28), 3, 3);
    p.setBrush(QColor(48, 40, 36));
    p.drawRect(QRectF(6, 10, 20, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(kFire);
    p.drawEllipse(QRectF(12, 17, 8, 6));
    p.setBrush(kCrumb);
    for (int x : {7, 13, 19, 25})
        p.drawEllipse(QRectF(x - 1.5, 4, 3, 3));
}

// One bar of the day board: its row index, its span in hours, its fill colour and its label.
struct Task {
    int row;
    double from; // hours after 3 in the morning
    double to;
    QColor colour;
    const char* name;
};

// Hour lines run every 36 pixels from x 60, with nine labels for 3:00 to 11:00 over 8 hours. Rows
// are 28 pixels high, starting at y 22. The 372 by 170 fill matches the size main gives this
// picture.
void dayBoard(QPainter& p) {
    const int left = 60, top = 22, rowHeight = 28, hourWidth = 36;
    const char* rows[] = {"Mixer", "Deck 1", "Deck 2", "Rack", "Proofer"};
    p.fillRect(QRect(0, 0, 372, 170), kPaper);
    QFont font("Arial");
    font.setPixelSize(11);
    p.setFont(font);
    for (int h = 0; h <= 8; ++h) {
        const int x = left + h * hourWidth;
        p.setPen(kGrid);
        p.drawLine(x, top, x, top + 5 * rowHeight);
        p.setPen(kInk);
        p.drawText(QRect(x - 18, 4, 36, 14), Qt::AlignCenter, QString("%1:00").arg(3 + h));
    }
    for (int r = 0; r < 5; ++r) {
        p.setPen(kGrid);
        p.drawLine(left, top + r * rowHeight, left + 8 * hourWidth, top + r * rowHeight);
        p.setPen(kInk);
        p.drawText(QRect(4, top + r * rowHeight, left - 8, rowHeight), Qt::AlignVCenter, rows[r]);
    }
    const Task tasks[] = {
        {0, 0.0, 0.9, QColor(120, 160, 220), "Rye"},
        {0, 1.0, 2.4, QColor(120, 160, 220), "Baguette"},
        {0, 2.6, 3.9, QColor(120, 160, 220), "Brioche"},
        {1, 0.8, 2.6, QColor(220, 150, 90), "Sourdough"},
        {1, 3.2, 4.4, QColor(220, 150, 90), "Rye"},
        {2, 2.6, 4.2, QColor(230, 190, 90), "Baguette"},
        {2, 4.6, 6.0, QColor(230, 190, 90), "Croissant"},
        {3, 3.0, 4.2, QColor(160, 200, 120), "Rolls"},
        {3, 5.0, 6.8, QColor(160, 200, 120), "Brioche"},
        {4, 2.0, 4.4, QColor(200, 170, 210), "Croissant"},
    };
    // A task from 1.0 to 2.4 hours starts at x 60 + 36 = 96 and is 50.4 pixels wide. Each bar is
    // inset 5 pixels from the top and bottom of its row.
    for (const Task& t : tasks) {
        const QRectF bar(left + t.from * hourWidth, top + t.row * rowHeight + 5,
                         (t.to - t.from) * hourWidth, rowHeight - 10);
        p.setPen(QPen(kInk, 1));
        p.setBrush(t.colour);
        p.drawRoundedRect(bar, 3, 3);
        p.drawText(bar, Qt::AlignCenter, t.name);
    }
    // A red line marks the current time, 2.7 hours after 3:00, cut to a whole pixel: 60 + 97 =
    // 157. It reaches 2 pixels past the grid at each end.
    p.setPen(QPen(QColor(200, 0, 0), 2));
    const int now = left + static_cast<int>(2.7 * hourWidth);
    p.drawLine(now, top - 2, now, top + 5 * rowHeight + 2);
}

// Four heat bands lie side by side across the 360-pixel strip, each labelled with its temperature,
// inside one outline. The outline is 359 wide, so its right edge falls on the last pixel column.
void ovenStrip(QPainter& p) {
    p.fillRect(QRect(0, 0, 360, 44), kPaper);
    QFont font("Arial");
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    struct Heat {
        int from, to, degrees;
        QColor colour;
    };
    const Heat heats[] = {{0, 90, 250, QColor(214, 64, 40)},
                          {90, 200, 230, QColor(232, 120, 48)},
                          {200, 280, 200, QColor(240, 168, 64)},
                          {280, 360, 180, QColor(244, 204, 96)}};
    for (const Heat& h : heats) {
        p.fillRect(QRect(h.from, 8, h.to - h.from, 28), h.colour);
        p.setPen(kPaper);
        p.drawText(QRect(h.from, 8, h.to - h.from, 28), Qt::AlignCenter,
                   QString("%1 \u00B0C").arg(h.degrees));
    }
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(0, 8, 359, 28));
}

} // namespace

// Exits with 2 on wrong usage and with 1 when a picture cannot be written.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_demo_pictures DIRECTORY\n";
        return 2;
    }
    // Chooses the offscreen platform, so no display is needed, unless QT_QPA_PLATFORM is already
    // set.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The application object exists before any drawing, because the text drawing with fonts needs
    // it.
    QGuiApplication app(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // && stops at the first picture that fails, so the later pictures are not written and the exit
    // code is 1.
    const bool made = save(folder, "LOAF.PNG", {48, 32}, loaf) &&
                      save(folder, "OVEN.PNG", {32, 32}, oven) &&
                      save(folder, "DAYBOARD.PNG", {372, 170}, dayBoard) &&
                      save(folder, "OVENSTRP.PNG", {360, 44}, ovenStrip);
    return made ? 0 : 1;
}
