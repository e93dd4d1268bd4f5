#pragma once

// For the library's own tests only, not part of its interface: a look at
// the shared state, and a way to die while holding its lock.

#include "LibraryState.h"

#include <functional>
#include <memory>

#define LODESTAR_TESTING_EXPORT __attribute__((visibility("default")))

namespace pathwise::lodestar::testing {

// A copy of the shared state, taken under its lock.
LODESTAR_TESTING_EXPORT std::unique_ptr<LibraryState> stateSnapshot();

// Takes the state's lock and leaves the state as an export killed half-way
// would: the registered file name without its terminator and a stray flag
// value. Then calls `holding` and waits for ever, lock held, to be killed.
[[noreturn]] LODESTAR_TESTING_EXPORT void holdLockMidWrite(const std::function<void()>& holding);

} // namespace pathwise::lodestar::testing
