#pragma once

// The tracker's entry step: the start mode from the command line, the
// hand-over to a running tracker, and the start of the help viewer.

#include "outline/StartModes.h"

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
// the library yet; with no file, says there is none.
void StartViewerIfNeeded(window::Application& app, const std::string& commandLine);

} // namespace pathwise::tracker
