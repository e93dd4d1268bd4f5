// picture FILE: shows a picture in the image viewer with the library's
// control bar above it, and serves the bar (it lives in this program) until
// the user closes it; prints the bar's handle.

#include "Polling.h"
#include "StepLog.h"
#include "Steps.h"
#include "lodestar.h"
#include "window/Application.h"

namespace pathwise::wordproc {

namespace {

constexpr const char* kBarTitle = "WinGIFControl";

bool barShows(window::Application& app) {
    const std::string title = kBarTitle;
    return app.desktop().findWindow("Dialog", &title) != 0;
}

StepOutcome showPicture(StepContext& context, const StepArguments& arguments) {
    const std::int16_t bar = CALLWINGIF(arguments.words()[0].c_str());
    if (!barShows(context.app)) {
        context.log.error("the image viewer did not start");
        return StepOutcome::failed;
    }
    context.log.result(std::to_string(bar));
    context.log.status("The picture's bar drives the viewer; close the bar to go on.");
    const auto closed = pollUntilAnswered<bool>(context.app, [&context]() -> std::optional<bool> {
        return barShows(context.app) ? std::nullopt : std::optional<bool>(true);
    });
    return closed ? StepOutcome::done : StepOutcome::failed;
}

} // namespace

StepSpec pictureStep() {
    return {"picture",
            "FILE",
            "show FILE in the image viewer with its control bar; go on once the bar is closed",
            1,
            1,
            {},
            showPicture};
}

} // namespace pathwise::wordproc
