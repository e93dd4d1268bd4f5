#include "window/CommonDialogs.h"

#include "window/Application.h"

namespace pathwise::window {

OpenFileResult openFileDialog(Application& app, const OpenFileRequest& request) {
    if (auto scripted = app.answerScript().takeOpenFile())
        return *scripted;
    return app.host().openFileDialog(app, request);
}

ColorResult chooseColor(Application& app, const ColorRequest& request) {
    if (auto scripted = app.answerScript().takeColor())
        return *scripted;
    return app.host().chooseColor(app, request);
}

} // namespace pathwise::window
