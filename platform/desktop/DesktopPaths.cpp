#include "DesktopPaths.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace pathwise::desktop {

std::filesystem::path desktopDirectory() {
    if (const char* own = std::getenv(kDesktopEnv); own != nullptr && *own != '\0')
        return own;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        runtime != nullptr && *runtime != '\0')
        return std::filesystem::path(runtime) / "pathwise-desktop";
    return "/tmp/pathwise-desktop-" + std::to_string(::getuid());
}

Status ensurePrivateDirectory(const std::filesystem::path& dir) {
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
        return Error{"cannot create desktop directory " + dir.string() + ": " +
                     std::strerror(errno)};
    struct stat info {};
    if (::lstat(dir.c_str(), &info) != 0)
        return Error{"cannot read desktop directory " + dir.string() + ": " + std::strerror(errno)};
    if (!S_ISDIR(info.st_mode))
        return Error{"desktop directory is not a directory: " + dir.string()};
    if (info.st_uid != ::getuid())
        return Error{"desktop directory belongs to another user: " + dir.string()};
    if ((info.st_mode & 077) != 0 && ::chmod(dir.c_str(), 0700) != 0)
        return Error{"cannot make desktop directory private: " + dir.string()};
    return Ok{};
}

} // namespace pathwise::desktop
