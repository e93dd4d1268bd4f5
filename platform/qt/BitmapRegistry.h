#pragma once

// The bitmap resources a program has loaded, by name. Paint code names a
// bitmap; the Qt paint context looks it up here and draws nothing for a name
// that was never registered.

#include <QImage>
#include <map>
#include <string>
#include <string_view>

namespace pathwise::qt {

class BitmapRegistry {
public:
    void add(std::string name, QImage image);
    // Reads an image file; false when it cannot be read.
    bool load(std::string name, const QString& path);
    void remove(std::string_view name);

    // Null when there is no bitmap of that name.
    [[nodiscard]] const QImage* find(std::string_view name) const;

private:
    std::map<std::string, QImage, std::less<>> images_;
};

} // namespace pathwise::qt
