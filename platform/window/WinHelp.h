#pragma once

// The help call: hands a request to the help viewer, starting the viewer
// ("WinHelp FILE") when none runs and waiting, while serving this program's
// messages, until its main window is there.
//
//   HELP_CONTEXT  data: the context number of the topic to show
//   HELP_CONTENTS the file's contents topic
//   HELP_COMMAND  text: the macro to run (data is not read)
//   HELP_QUIT     the viewer lets the file go; no viewer is started for it
//
// `file` may end in ">NAME" for the viewer's window NAME. The answer is the
// viewer's: false when it refuses (an unknown macro), when it cannot be
// started, or when it does not answer. HELP_QUIT without a viewer is true.

#include "window/HelpRequest.h"
#include "window/Message.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace pathwise::window {

class Application;

// How long the help call waits for a viewer it started.
inline constexpr std::chrono::milliseconds kHelpViewerStartLimit{10000};

bool winHelp(Application& app, Hwnd owner, const std::string& file, unsigned command,
             std::uint32_t data, const std::string& text = {});

} // namespace pathwise::window
