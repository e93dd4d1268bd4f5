#pragma once

// The common dialogs drawn by Qt: choosing a file to open and choosing a
// colour. While one is open the framework's loop keeps running, so messages
// from other programs are served as in any modal loop.

#include "window/CommonDialogTypes.h"

class QWidget;

namespace pathwise::window {
class Application;
}

namespace pathwise::qt {

[[nodiscard]] window::OpenFileResult showOpenFileDialog(window::Application& app,
                                                        const window::OpenFileRequest& request,
                                                        QWidget* owner);
[[nodiscard]] window::ColorResult
showColorDialog(window::Application& app, const window::ColorRequest& request, QWidget* owner);

} // namespace pathwise::qt
