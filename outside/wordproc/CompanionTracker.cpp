#include "CompanionTracker.h"

#include "StepLog.h"
#include "WindowClasses.h"
#include "lodestar.h"
#include "window/Application.h"
#include "window/Messages.h"
#include "window/ProgramStart.h"

#include <algorithm>
#include <cctype>

namespace pathwise::wordproc {

namespace {

std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

} // namespace

std::optional<std::string> projectToRegister(const std::filesystem::path& project, StepLog& log) {
    std::error_code error;
    if (upper(project.extension().string()) != ".HPJ") {
        log.error(project.string() + " is no help project (.HPJ)");
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(project, error)) {
        log.error("cannot find the help project " + project.string());
        return std::nullopt;
    }
    std::filesystem::path full = std::filesystem::absolute(project, error);
    if (error)
        full = project;
    return full.replace_extension(".HPJ").string();
}

bool trackerRuns(window::Application& app) {
    return app.desktop().findWindow(window_class::TrackerMain) != 0;
}

StepOutcome startCompanionTracker(StepContext& context, const std::string& project,
                                  const std::string& mode) {
    // A tracker that runs is closed first; the library has told the user so.
    if (REGISTERFILE(project.c_str()) != 0) {
        (void)TERMINATETRACKER();
        if (trackerRuns(context.app)) {
            context.log.error("the running tracker did not close");
            return StepOutcome::failed;
        }
    }
    // What an earlier tracker left (a pick nobody read, its end) is no
    // answer to the one started now.
    (void)SIGNALDLL(0);
    if (window::winExec("pathwise " + mode, window::SW_SHOWNORMAL) <= 31) {
        context.log.error("cannot start the tracker (pathwise " + mode + ")");
        return StepOutcome::failed;
    }
    return StepOutcome::done;
}

} // namespace pathwise::wordproc
