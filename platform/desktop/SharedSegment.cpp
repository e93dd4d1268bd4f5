/*
 * Owns one mapping of a shared segment: the destructor and move assignment unmap it, and a move
 * leaves the source with null memory and size 0, so only one object unmaps it.
 */
#include "SharedSegment.h"

#include <sys/mman.h>

namespace pathwise::desktop {

SharedSegment& SharedSegment::operator=(SharedSegment&& other) noexcept {
    if (this != &other) {
        if (memory_ != nullptr)
            ::munmap(memory_, size_);
        name_ = std::move(other.name_);
        memory_ = std::exchange(other.memory_, nullptr);
        size_ = std::exchange(other.size_, 0);
        created_ = other.created_;
    }
    return *this;
}

SharedSegment::~SharedSegment() {
    if (memory_ != nullptr)
        ::munmap(memory_, size_);
}

} // namespace pathwise::desktop
