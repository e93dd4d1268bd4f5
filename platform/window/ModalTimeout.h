#pragma once

#include <chrono>

namespace pathwise::window {

// How long a modal dialog or message box waits for its answer before it gives
// its cancel answer, so that an unattended program (a test, a script that
// died) never waits forever: PATHWISE_MODAL_TIMEOUT_MS when set to a positive
// number, else ten minutes.
std::chrono::milliseconds modalTimeout();

} // namespace pathwise::window
