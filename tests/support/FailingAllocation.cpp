#include "FailingAllocation.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

namespace {

enum class Failing { none, every, next };

std::atomic<Failing> failing{Failing::none};
std::atomic<std::size_t> failingSize{0};
std::thread::id armingThread;

void arm(Failing how, std::size_t atLeast) {
    armingThread = std::this_thread::get_id();
    failingSize = atLeast;
    failing = how;
}

bool fails(std::size_t size) {
    const Failing how = failing.load();
    if (how == Failing::none || size < failingSize.load() ||
        std::this_thread::get_id() != armingThread)
        return false;
    if (how == Failing::next)
        failing = Failing::none;
    return true;
}

void* allocate(std::size_t size) {
    if (fails(size))
        throw std::bad_alloc();
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

} // namespace

namespace pathwise::testing {

void failAllocations() {
    arm(Failing::every, 0);
}

void failNextAllocation(std::size_t atLeast) {
    arm(Failing::next, atLeast);
}

void allowAllocations() {
    failing = Failing::none;
}

} // namespace pathwise::testing

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}
