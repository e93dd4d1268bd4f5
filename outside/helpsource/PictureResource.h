#pragma once

// A picture of a topic: a file the text names ({bmc NAME}), or a picture
// embedded in the source (\pict), kept as the bytes of a file of its kind.

#include <string>

namespace pathwise::helpsource {

struct PictureResource {
    enum class Kind {
        file,     // by reference: a file to be found beside the project
        png,      // embedded, as a PNG file
        jpeg,     // embedded, as a JPEG file
        bitmap,   // embedded, as a BMP file (a device-independent or device bitmap)
        metafile, // embedded drawing commands, not drawn: only its size counts
    };

    Kind kind = Kind::file;
    std::string
        name{}; // file: as the text writes it; embedded: "picture N", the topic's Nth embedded one
    std::string bytes{}; // embedded: the file's bytes (empty for a metafile)
    // The size the source asks for, in twips; 0: the picture's own size.
    int width = 0;
    int height = 0;

    friend bool operator==(const PictureResource&, const PictureResource&) = default;
};

} // namespace pathwise::helpsource
