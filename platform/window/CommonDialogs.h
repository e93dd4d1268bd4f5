#pragma once

// The common dialogs a program calls: choosing a file to open and choosing a
// colour. An answer registered on the application's AnswerScript is taken
// first (unit tests); otherwise the host asks the user (the Qt host) or
// cancels (the headless host: ok false, error code 0).

#include "window/CommonDialogTypes.h"

namespace pathwise::window {

class Application;

OpenFileResult openFileDialog(Application& app, const OpenFileRequest& request);
ColorResult chooseColor(Application& app, const ColorRequest& request);

} // namespace pathwise::window
