#include "outline/HostPictures.h"

#include "qt/QtHost.h"
#include "resources/NodeBitmaps.h"

namespace pathwise::tracker {

void RegisterPictures(window::Host& host) {
    auto* qtHost = dynamic_cast<qt::QtHost*>(&host);
    if (qtHost == nullptr)
        return;
    for (const std::string& name : bitmapNames()) {
        const auto picture = loadBitmap(name);
        QImage image(picture->width, picture->height, QImage::Format_ARGB32);
        for (int y = 0; y < picture->height; ++y)
            for (int x = 0; x < picture->width; ++x)
                image.setPixel(x, y,
                               picture->argb[static_cast<std::size_t>(y * picture->width + x)]);
        qtHost->bitmaps().add(name, image);
    }
}

} // namespace pathwise::tracker
