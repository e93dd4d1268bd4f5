#pragma once

// Starting a program from a command line, without a shell.
//
// The first word is the program's name. It is looked up without regard to
// case among the system's own programs (the directory of the running
// program, then the folders named in PATHWISE_PROGRAMS, separated by ':'),
// then, as written, on PATH; a name with a '/' is a path. A name ending in
// ".exe" is also looked up without it. The rest of the line, after the first
// run of blanks, goes to the program as one argument when it is not empty:
// the program gets its command line as a single string. The show command goes
// in the environment variable PATHWISE_SHOW_COMMAND.
//
// As on the old platform, winExec returns once the started program first
// waits for input (or has ended), at most kStartWaitBound later (StartSignal.h).
//
// The answer keeps the old convention: above 31 when the program started,
// 2 when it was not found, other small numbers when it could not start
// (5: not allowed, 8: out of memory, 11: not a program, 0: anything else).

#include <filesystem>
#include <optional>
#include <string>

namespace pathwise::window {

inline constexpr int kProgramStarted = 33;
inline constexpr int kProgramNotFound = 2;

int winExec(const std::string& commandLine, int show);

// Where a program name leads, as winExec looks it up.
std::optional<std::filesystem::path> findProgram(const std::string& name);

} // namespace pathwise::window
