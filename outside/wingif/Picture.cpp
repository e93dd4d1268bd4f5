#include "Picture.h"

#include <QImageReader>

namespace pathwise::wingif {

Picture ReadPicture(const std::filesystem::path& file) {
    if (file.empty())
        return {{}, "No picture file was named."};
    QImageReader reader(QString::fromStdString(file.string()));
    QImage image = reader.read();
    if (image.isNull())
        return {{}, "Cannot show " + file.string() + ": " + reader.errorString().toStdString()};
    return {std::move(image), {}};
}

} // namespace pathwise::wingif
