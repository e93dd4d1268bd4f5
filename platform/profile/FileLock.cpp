#include "profile/FileLock.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pathwise::profile {
namespace {

// FNV-1a: small, and the same in every program and every build.
std::uint64_t fnv1a(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

std::string hex(std::uint64_t value) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text(16, '0');
    for (auto it = text.rbegin(); it != text.rend(); ++it, value >>= 4)
        *it = digits[value & 0xf];
    return text;
}

bool ensurePrivateDirectory(const std::filesystem::path& dir) {
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st {};
    if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    return (st.st_mode & 077) == 0 || ::chmod(dir.c_str(), 0700) == 0;
}

int openLockFile(const std::filesystem::path& lockFile) {
    int fd = -1;
    do {
        fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool lockExclusively(int fd) {
    int rc = -1;
    do {
        rc = ::flock(fd, LOCK_EX);
    } while (rc != 0 && errno == EINTR);
    return rc == 0;
}

} // namespace

std::filesystem::path lockDirectory() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && *runtime != '\0')
        return std::filesystem::path(runtime) / "pathwise-locks";
    return std::filesystem::path("/tmp") / ("pathwise-locks-" + std::to_string(::geteuid()));
}

std::filesystem::path lockFileFor(const std::filesystem::path& canonicalFile) {
    return lockDirectory() / (hex(fnv1a(canonicalFile.native())) + ".lock");
}

std::optional<FileLock> FileLock::acquire(const std::filesystem::path& canonicalFile) {
    if (!ensurePrivateDirectory(lockDirectory()))
        return std::nullopt;
    desktop::Fd fd(openLockFile(lockFileFor(canonicalFile)));
    if (!fd.valid() || !lockExclusively(fd.get()))
        return std::nullopt;
    return FileLock(std::move(fd));
}

} // namespace pathwise::profile
