#pragma once

// A picture embedded in a source (\pict), gathered as the reader meets it:
// its kind (\pngblip, \jpegblip, \dibitmap, \wbitmap, \wmetafile,
// \emfblip), its sizes, and its data as hexadecimal digits (spaces and
// line ends between them are allowed) or as the raw bytes of \binN.

#include "BitmapFile.h"
#include "PictureResource.h"

#include <optional>
#include <string>
#include <string_view>

namespace pathwise::helpsource {

class EmbeddedPicture {
public:
    enum class Format { none, png, jpeg, dib, deviceBitmap, metafile };

    void setFormat(Format format) { format_ = format; }
    // \picw \pich: pixels of a bitmap, hundredths of a millimetre of a metafile.
    void setWidth(int value) { device_.width = value; }
    void setHeight(int value) { device_.height = value; }
    void setGoalWidth(int twips) { goalWidth_ = twips; }
    void setGoalHeight(int twips) { goalHeight_ = twips; }
    void setScaleX(int percent) { scaleX_ = percent; }
    void setScaleY(int percent) { scaleY_ = percent; }
    void setBitsPerPixel(int bits) { device_.bitsPerPixel = bits; }
    void setWidthBytes(int bytes) { device_.widthBytes = bytes; }

    void addHex(std::string_view digits);
    void addBinary(std::string_view bytes);

    // The picture as a resource of this name; nothing for a kind this
    // reader does not show (such as a Macintosh picture).
    [[nodiscard]] std::optional<PictureResource> finish(std::string name) const;

private:
    [[nodiscard]] int scaled(int twips, int percent) const;
    [[nodiscard]] int metafileTwips(int hundredthsOfMillimetre, int percent) const;

    Format format_ = Format::none;
    DeviceBitmap device_;
    int goalWidth_ = 0;
    int goalHeight_ = 0;
    int scaleX_ = 100;
    int scaleY_ = 100;
    std::string bytes_;
    int highNibble_ = -1; // a first digit waiting for its second
};

} // namespace pathwise::helpsource
