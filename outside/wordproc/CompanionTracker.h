#pragma once

// Starting the tracker as the word processor's topic picker: the project is
// registered with the library, a tracker that already runs is closed first,
// and a new one starts in the companion mode ("wfwgoto" or "winword").

#include "Step.h"

#include <filesystem>
#include <optional>
#include <string>

namespace pathwise::wordproc {

// The name the project is registered under: its full path with the
// extension ".HPJ" (the library knows a project by it; the tracker finds
// the file whatever the case of its extension). Nothing, with a message on
// the log, when the file does not exist or is no help project (.hpj).
std::optional<std::string> projectToRegister(const std::filesystem::path& project, StepLog& log);

StepOutcome startCompanionTracker(StepContext& context, const std::string& project,
                                  const std::string& mode);

// Whether a tracker window is on the desktop.
bool trackerRuns(window::Application& app);

} // namespace pathwise::wordproc
