#include "window/StartSignal.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace pathwise::window {

namespace {

// Only a pipe's write end counts: a stale number must not close a file the
// program opened for something else.
bool isPipe(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 && S_ISFIFO(info.st_mode);
}

int descriptorIn(const char* text) {
    if (text == nullptr)
        return -1;
    const std::string_view digits(text);
    int fd = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), fd);
    if (error != std::errc{} || end != digits.data() + digits.size() || fd < 3)
        return -1;
    return fd;
}

} // namespace

StartSignal StartSignal::fromEnvironment() {
    const int fd = descriptorIn(std::getenv(kStartedFdEnv));
    ::unsetenv(kStartedFdEnv);
    if (fd < 0 || !isPipe(fd))
        return StartSignal(desktop::Fd{});
    (void)::fcntl(fd, F_SETFD, FD_CLOEXEC);
    return StartSignal(desktop::Fd(fd));
}

StartWait StartWait::make() {
    StartWait wait;
    int ends[2] = {-1, -1};
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return wait;
    wait.read_.reset(ends[0]);
    wait.write_.reset(ends[1]);
    return wait;
}

std::string StartWait::environmentEntry() const {
    return std::string(kStartedFdEnv) + "=" + std::to_string(write_.get());
}

bool StartWait::waitForProgram(std::chrono::milliseconds bound) {
    write_.reset(); // from now on only the program holds the write end
    if (!read_.valid())
        return false;
    const auto deadline = std::chrono::steady_clock::now() + bound;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd wait{read_.get(), POLLIN, 0};
        const int ready = ::poll(&wait, 1, static_cast<int>(left.count()));
        if (ready > 0)
            return true; // closed (or written to): the program waits for input or has ended
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

} // namespace pathwise::window
