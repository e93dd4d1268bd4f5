#include "SharedArea.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>
#include <unistd.h>

namespace pathwise::lodestar {

namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t kFresh = 0;
constexpr std::uint32_t kInitialising = 1;
constexpr std::uint32_t kReady = 2;
constexpr std::uint32_t kLayoutTag = 0x4c440000u ^ static_cast<std::uint32_t>(sizeof(SharedArea));

// How long a program waits for another to finish an initialisation that
// takes microseconds, before it checks whether that program has died.
constexpr auto kPatience = 500ms;
constexpr auto kGiveUp = 10s;

static_assert(std::atomic_ref<std::uint32_t>::is_always_lock_free);
static_assert(std::atomic_ref<std::int32_t>::is_always_lock_free);

void initialiseMutex(pthread_mutex_t& mutex) {
    pthread_mutexattr_t attributes;
    pthread_mutexattr_init(&attributes);
    pthread_mutexattr_setpshared(&attributes, PTHREAD_PROCESS_SHARED);
    pthread_mutexattr_setrobust(&attributes, PTHREAD_MUTEX_ROBUST);
    pthread_mutex_init(&mutex, &attributes);
    pthread_mutexattr_destroy(&attributes);
}

void initialiseAndPublish(SharedArea& area) {
    initialiseSharedArea(area);
    std::atomic_ref<std::uint32_t>(area.readiness).store(kReady, std::memory_order_release);
}

bool processGone(std::int32_t pid) {
    return pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH;
}

// The initialiser died before publishing (or before recording itself):
// claim the initialisation in its place. Only one waiter wins the claim.
bool takeOverFrom(SharedArea& area, std::int32_t initialiser) {
    std::int32_t expected = initialiser;
    return std::atomic_ref<std::int32_t>(area.initialiser)
        .compare_exchange_strong(expected, static_cast<std::int32_t>(::getpid()));
}

bool waitUntilReady(SharedArea& area) {
    std::atomic_ref<std::uint32_t> readiness(area.readiness);
    const auto start = std::chrono::steady_clock::now();
    while (readiness.load(std::memory_order_acquire) != kReady) {
        const auto waited = std::chrono::steady_clock::now() - start;
        if (waited > kGiveUp)
            return false;
        const std::int32_t initialiser =
            std::atomic_ref<std::int32_t>(area.initialiser).load(std::memory_order_acquire);
        const bool stale = processGone(initialiser) || (initialiser == 0 && waited > kPatience);
        if (stale && takeOverFrom(area, initialiser)) {
            initialiseAndPublish(area);
            return true;
        }
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

} // namespace

void initialiseSharedArea(SharedArea& area) {
    initialiseMutex(area.mutex);
    resetLibraryState(area.state);
    area.layout = kLayoutTag;
}

bool prepareSharedArea(SharedArea& area) {
    std::uint32_t expected = kFresh;
    if (std::atomic_ref<std::uint32_t>(area.readiness)
            .compare_exchange_strong(expected, kInitialising)) {
        // Recording ourselves can only fail when a waiter has already taken
        // the initialisation over from us (we were very slow): then wait.
        if (takeOverFrom(area, 0)) {
            initialiseAndPublish(area);
            return true;
        }
    }
    return waitUntilReady(area) && area.layout == kLayoutTag;
}

} // namespace pathwise::lodestar
