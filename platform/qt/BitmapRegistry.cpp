#include "qt/BitmapRegistry.h"

namespace pathwise::qt {

void BitmapRegistry::add(std::string name, QImage image) {
    images_.insert_or_assign(std::move(name), std::move(image));
}

bool BitmapRegistry::load(std::string name, const QString& path) {
    QImage image;
    if (!image.load(path))
        return false;
    add(std::move(name), std::move(image));
    return true;
}

void BitmapRegistry::remove(std::string_view name) {
    if (auto it = images_.find(name); it != images_.end())
        images_.erase(it);
}

const QImage* BitmapRegistry::find(std::string_view name) const {
    auto it = images_.find(name);
    return it == images_.end() ? nullptr : &it->second;
}

} // namespace pathwise::qt
