#pragma once

// Bitmaps as sources embed them, made into BMP files that any image reader
// reads: a device-independent bitmap (\dibitmap: its header, colours and
// rows) gets the file header it lacks; a device bitmap (\wbitmap: rows of
// pixels only, each padded to an even number of bytes) gets a header, the
// colours of its depth (1 bit: black and white) and rows padded to four
// bytes, bottom row first. Nothing for a damaged or unsupported bitmap.

#include <optional>
#include <string>
#include <string_view>

namespace pathwise::helpsource {

[[nodiscard]] std::optional<std::string> BitmapFileOfDib(std::string_view dib);

struct DeviceBitmap {
    int width = 0;        // \picw, pixels
    int height = 0;       // \pich
    int bitsPerPixel = 1; // \wbmbitspixel: 1, 24 or 32
    int widthBytes = 0;   // \wbmwidthbytes; 0: the width's bytes rounded up to even
};

[[nodiscard]] std::optional<std::string> BitmapFileOfDeviceBitmap(std::string_view bits,
                                                                  const DeviceBitmap& bitmap);

} // namespace pathwise::helpsource
