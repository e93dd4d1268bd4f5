#include "Polling.h"

#include "window/Application.h"

namespace pathwise::wordproc {

bool waitForNextPoll(window::Application& app) {
    (void)app.runUntil([] { return false; }, kPollInterval);
    return !app.quitting();
}

} // namespace pathwise::wordproc
