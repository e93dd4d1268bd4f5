#pragma once

// A named shared segment mapped into this program.

#include "Fd.h"

#include <cstddef>
#include <string>
#include <utility>

namespace pathwise::desktop {

class SharedSegment {
public:
    SharedSegment() = default;
    SharedSegment(std::string name, void* memory, std::size_t size, bool created)
        : name_(std::move(name)), memory_(memory), size_(size), created_(created) {}
    SharedSegment(SharedSegment&& other) noexcept { *this = std::move(other); }
    SharedSegment& operator=(SharedSegment&& other) noexcept;
    SharedSegment(const SharedSegment&) = delete;
    SharedSegment& operator=(const SharedSegment&) = delete;
    ~SharedSegment();

    const std::string& name() const { return name_; }
    void* data() const { return memory_; }
    std::size_t size() const { return size_; }
    // This attach made the segment: its memory is all zeroes.
    bool created() const { return created_; }

private:
    std::string name_;
    void* memory_ = nullptr;
    std::size_t size_ = 0;
    bool created_ = false;
};

} // namespace pathwise::desktop
