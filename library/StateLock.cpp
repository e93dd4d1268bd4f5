#include "StateLock.h"

#include <cerrno>
#include <utility>

namespace pathwise::lodestar {

StateLock::StateLock(SharedArea& area) {
    const int taken = pthread_mutex_lock(&area.mutex);
    if (taken == EOWNERDEAD) {
        // Its last holder died inside an export: repair what it may have
        // left half written, then the mutex is usable again.
        makeConsistent(area.state);
        pthread_mutex_consistent(&area.mutex);
    } else if (taken != 0) {
        return; // ENOTRECOVERABLE or a broken mutex: not held
    }
    area_ = &area;
}

StateLock::StateLock(StateLock&& other) noexcept : area_(std::exchange(other.area_, nullptr)) {}

StateLock::~StateLock() {
    if (area_ != nullptr)
        pthread_mutex_unlock(&area_->mutex);
}

} // namespace pathwise::lodestar
