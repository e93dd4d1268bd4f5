#pragma once

// A started program runs until it first waits for input before its starter
// goes on: the starter hands the program the write end of a pipe (its number
// in PATHWISE_STARTED_FD) and waits, for a bounded time, until the program
// closes it. The program's application object closes it when its loop first
// waits for input, in the main loop or in a modal box alike; a program that
// ends or fails to start closes it by ending.

#include "Fd.h"

#include <chrono>
#include <string>

namespace pathwise::window {

inline constexpr const char* kStartedFdEnv = "PATHWISE_STARTED_FD";

// How long a starter waits at most for its program to wait for input.
inline constexpr std::chrono::milliseconds kStartWaitBound{10000};

// The program's side: the signal its starter handed it, taken out of the
// environment (so programs it starts in turn do not inherit it).
class StartSignal {
public:
    static StartSignal fromEnvironment();

    // The program now waits for input: the starter may go on. Once.
    void waitingForInput() { fd_.reset(); }

private:
    explicit StartSignal(desktop::Fd fd) : fd_(std::move(fd)) {}
    desktop::Fd fd_;
};

// The starter's side: the pipe made before the program is started.
class StartWait {
public:
    // Nothing valid when no pipe could be made (then nobody waits).
    static StartWait make();

    bool valid() const { return read_.valid() && write_.valid(); }
    // The descriptor the program inherits, and its environment entry.
    int programEnd() const { return write_.get(); }
    std::string environmentEntry() const;

    // After the start: waits until the program waits for input, ends, or
    // `bound` has passed. Whether the program signalled in time.
    bool waitForProgram(std::chrono::milliseconds bound = kStartWaitBound);

private:
    desktop::Fd read_;
    desktop::Fd write_;
};

} // namespace pathwise::window
