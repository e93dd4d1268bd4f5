#include "ImageViewerWindow.h"

#include "ImageViewerCommands.h"
#include "Picture.h"
#include "WindowClasses.h"
#include "qt/QtHost.h"
#include "window/Application.h"
#include "window/MessageBox.h"
#include "window/Messages.h"
#include "window/PaintContext.h"

#include <algorithm>
#include <filesystem>

namespace pathwise::wingif {

using namespace window;

namespace {

constexpr Point kOrigin{40, 40};
constexpr Size kSmallest{240, 120};
constexpr Size kFrame{8, 30}; // what the frame and caption add around the picture
constexpr Color kBackground = Color::rgb(255, 255, 255);

} // namespace

const ResponseTable<ImageViewerWindow>& ImageViewerWindow::responseTable() {
    static const ResponseTable<ImageViewerWindow> table{
        onCommand(image_viewer::OriginalSize, &ImageViewerWindow::CmOriginalSize),
        onCommand(image_viewer::DoubleSize, &ImageViewerWindow::CmDoubleSize),
        onCommand(image_viewer::TripleSize, &ImageViewerWindow::CmTripleSize),
    };
    return table;
}

bool ImageViewerWindow::Open(const std::string& file) {
    Picture picture = ReadPicture(file);
    image_ = std::move(picture.image);
    error_ = std::move(picture.error);
    const std::string name = std::filesystem::path(file).filename().string();
    if (!create(WindowSpec{.className = window_class::ImageViewer,
                           .title = "WinGIF - " + (name.empty() ? "(none)" : name),
                           .style = WS_OVERLAPPEDWINDOW,
                           .rect = {kOrigin.x, kOrigin.y, kOrigin.x + kSmallest.width,
                                    kOrigin.y + kSmallest.height}}))
        return false;
    ShowAt(1);
    if (!error_.empty())
        messageBox(app(), hwnd(), error_, "WinGIF", MB_OK | MB_ICONEXCLAMATION);
    return true;
}

void ImageViewerWindow::CmOriginalSize() {
    ShowAt(1);
}

void ImageViewerWindow::CmDoubleSize() {
    ShowAt(2);
}

void ImageViewerWindow::CmTripleSize() {
    ShowAt(3);
}

std::string ImageViewerWindow::PictureName() const {
    return "picture@" + std::to_string(scale_);
}

// The window takes the magnified picture's size, its top-left corner kept;
// the Qt host gets the picture at that size to draw.
void ImageViewerWindow::ShowAt(int scale) {
    scale_ = scale;
    const int width = image_.isNull() ? 0 : image_.width() * scale;
    const int height = image_.isNull() ? 0 : image_.height() * scale;
    if (auto* qtHost = dynamic_cast<qt::QtHost*>(&app().host()); qtHost && !image_.isNull())
        qtHost->bitmaps().add(PictureName(), image_.scaled(width, height));
    const Rect now = windowRect();
    move(Rect{now.left, now.top, now.left + std::max(kSmallest.width, width + kFrame.width),
              now.top + std::max(kSmallest.height, height + kFrame.height)});
    invalidate();
}

void ImageViewerWindow::paint(PaintContext& context, Rect) {
    context.fillRect(clientRect(), kBackground);
    if (image_.isNull()) {
        context.drawText(Point{8, 8}, error_);
        return;
    }
    context.drawBitmap(Point{0, 0}, Size{image_.width() * scale_, image_.height() * scale_},
                       PictureName());
}

} // namespace pathwise::wingif
