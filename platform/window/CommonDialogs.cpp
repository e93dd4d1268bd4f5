/*
 * Forwards each common dialog request to the application's host, which decides how it is answered.
 */
#include "window/CommonDialogs.h"

#include "window/Application.h"

namespace pathwise::window {

OpenFileResult openFileDialog(Application& app, const OpenFileRequest& request) {
    return app.host().openFileDialog(app, request);
}

ColorResult chooseColor(Application& app, const ColorRequest& request) {
    return app.host().chooseColor(app, request);
}

} // namespace pathwise::window
