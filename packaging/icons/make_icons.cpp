// make_icons FOLDER: writes the programs' icons, at the sizes of the icon
// theme, into FOLDER/hicolor/NxN/apps/NAME.png.

#include "ProgramIcons.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>
#include <array>
#include <cstdio>

namespace {

struct ProgramIcon {
    const char* name;
    void (*paint)(QPainter&);
};

constexpr std::array kIcons{
    ProgramIcon{"pathwise", pathwise::icons::paintTrackerIcon},
    ProgramIcon{"pathwise-viewer", pathwise::icons::paintViewerIcon},
};

constexpr std::array kSizes{16, 24, 32, 48, 64, 128, 256};

bool writeIcon(const QString& folder, const ProgramIcon& icon, int size) {
    const QString dir = QStringLiteral("%1/hicolor/%2x%2/apps").arg(folder).arg(size);
    if (!QDir().mkpath(dir))
        return false;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 16.0, size / 16.0);
    icon.paint(painter);
    painter.end();
    return image.save(QStringLiteral("%1/%2.png").arg(dir, QString::fromUtf8(icon.name)), "PNG");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icons FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (const auto& icon : kIcons)
        for (int size : kSizes)
            if (!writeIcon(folder, icon, size)) {
                std::fprintf(stderr, "make_icons: cannot write %s at %d\n", icon.name, size);
                return 1;
            }
    return 0;
}
