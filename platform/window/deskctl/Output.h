#pragma once

// deskctl's output: one record per line, fields separated by one space,
// texts that may hold spaces in double quotes (see quotedText in
// window/QuotedText.h). A command whose answer is one text (title, text,
// items) prints it as it is.
//
//   windows:   HWND CLASS "TITLE" MODULE PID LEFT,TOP,RIGHT,BOTTOM FLAGS
//   children:  HWND CLASS ID "TEXT"
//   msgboxes:  HWND "CAPTION" "TEXT"
//   send:      RESULT "TEXT"
//
// FLAGS is a comma-separated list of visible, minimised, topmost, enabled,
// or "-" when none holds; an empty module is written "-".

#include "DesktopClient.h"

#include <ostream>
#include <string>
#include <string_view>

namespace pathwise::deskctl {

[[nodiscard]] std::string windowRecord(const desktop::WindowInfo& info);
// MODULE PID "NAME"
[[nodiscard]] std::string programRecord(const desktop::ProgramInfo& program);
[[nodiscard]] std::string childRecord(const desktop::WindowInfo& info, std::string_view text);
[[nodiscard]] std::string messageBoxRecord(desktop::Hwnd hwnd, std::string_view caption,
                                           std::string_view text);
[[nodiscard]] std::string sendRecord(std::int32_t result, std::string_view text);

// Prints a text of lines, ending the last one; nothing for an empty text.
void printLines(std::ostream& out, std::string_view text);

} // namespace pathwise::deskctl
