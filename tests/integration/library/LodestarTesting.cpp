#include "LodestarTesting.h"

#include "LibraryContext.h"

#include <cstring>
#include <unistd.h>

namespace pathwise::lodestar::testing {

std::unique_ptr<LibraryState> stateSnapshot() {
    return LibraryContext::instance().withState(
        [](LibraryState& state) { return std::make_unique<LibraryState>(state); });
}

void holdLockMidWrite(const std::function<void()>& holding) {
    StateLock lock = LibraryContext::instance().lockState();
    LibraryState& state = lock.state();
    std::memset(state.registeredFile, 'x', sizeof state.registeredFile);
    state.selectionPending = 7;
    holding();
    for (;;)
        ::pause();
}

} // namespace pathwise::lodestar::testing
