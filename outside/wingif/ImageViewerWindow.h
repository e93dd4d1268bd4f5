#pragma once

// The image viewer's main window (class "WinGIF"): one picture, at its own
// size or magnified two or three times by the menu commands its control bar
// posts. A file that cannot be read is said so in a message box and in the
// window.

#include "window/ResponseTable.h"
#include "window/Window.h"

#include <QImage>
#include <string>

namespace pathwise::wingif {

class ImageViewerWindow : public window::Responds<ImageViewerWindow, window::Window> {
public:
    using Responds::Responds;

    // Makes the window for the picture file and shows it.
    bool Open(const std::string& file);

    static const window::ResponseTable<ImageViewerWindow>& responseTable();

    void paint(window::PaintContext& context, window::Rect invalid) override;

    [[nodiscard]] int Scale() const { return scale_; }

private:
    void CmOriginalSize();
    void CmDoubleSize();
    void CmTripleSize();
    void ShowAt(int scale);
    [[nodiscard]] std::string PictureName() const;

    QImage image_;
    std::string error_;
    int scale_ = 1;
};

} // namespace pathwise::wingif
