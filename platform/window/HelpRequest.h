#pragma once

// The help call's message between a program and the help viewer.
//
// A program asks the viewer's main window (class "MS_WINHELP") with a send
// of WM_HELPREQUEST: wparam the help command, lparam its data (a context
// number), and a text of the help file name, a line feed and the macro text
// (empty but for HELP_COMMAND). A file name "FILE>NAME" means the file shown
// in the viewer's window NAME. The answer's value is the viewer's result:
// 0 when it refuses the request, such as an unknown macro.

#include "window/HelpWindowClasses.h"
#include "window/Messages.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace pathwise::window {

// The help commands.
inline constexpr unsigned HELP_CONTEXT = 0x0001;
inline constexpr unsigned HELP_QUIT = 0x0002;
inline constexpr unsigned HELP_CONTENTS = 0x0003;
inline constexpr unsigned HELP_COMMAND = 0x0102;

// The framework's private message that carries a help request.
inline constexpr MessageId WM_HELPREQUEST = 0x7E01;

// The window class of the help viewer's main window.
inline constexpr const char* kHelpViewerClass = window_class::HelpMain;

struct HelpRequestText {
    std::string file;  // as the caller named it, with its ">window" if any
    std::string macro; // HELP_COMMAND's macro text
};

// The text of the message, and back.
[[nodiscard]] std::string encodeHelpRequest(const HelpRequestText& request);
[[nodiscard]] HelpRequestText decodeHelpRequest(std::string_view text);

// A file name split at its window name: "A.HLP>second" is "A.HLP" and "second".
struct HelpFileName {
    std::string file;
    std::string window; // empty for the main window
};
[[nodiscard]] HelpFileName splitHelpFileName(std::string_view name);

} // namespace pathwise::window
