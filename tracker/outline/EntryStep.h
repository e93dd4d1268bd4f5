#pragma once

// The tracker's entry step: the start mode from the command line, the
// hand-over to a running tracker, and the start of the help viewer.

#include "outline/TrackerState.h"

#include <string>

namespace pathwise::window {
class Application;
}

namespace pathwise::tracker {

// The start modes of a whole command line, compared ignoring case.
StartModes ReadStartModes(const std::string& commandLine);

// When another tracker runs: shows it (unless minimising), posts it command
// 50 (normal modes only) and answers true; this start then ends with 1.
bool HandOverToRunningTracker(window::Application& app, const StartModes& modes);

// Starts the help viewer on the command line's file when no viewer has loaded
// the library yet, and returns once the viewer waits for input (it has
// registered the file by then). With no file, or when the viewer cannot be
// started, it says so, and `state` keeps that the user has been told.
void StartViewerIfNeeded(window::Application& app, const std::string& commandLine,
                         TrackerState& state);

} // namespace pathwise::tracker
