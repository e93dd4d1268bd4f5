#include "profile/FileBytes.h"

#include "desktop/Fd.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pathwise::profile {
namespace {

bool isRegularFile(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

bool readAll(int fd, std::string& bytes) {
    std::array<char, 16384> chunk{};
    for (;;) {
        const ssize_t n = ::read(fd, chunk.data(), chunk.size());
        if (n == 0)
            return true;
        if (n < 0 && errno != EINTR)
            return false;
        if (n > 0)
            bytes.append(chunk.data(), static_cast<std::size_t>(n));
    }
}

} // namespace

FileBytes readFileBytes(const std::filesystem::path& file) {
    desktop::Fd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid())
        return {errno == ENOENT ? FileBytes::Status::missing : FileBytes::Status::failed, {}};
    FileBytes result{FileBytes::Status::read, {}};
    if (!isRegularFile(fd.get()) || !readAll(fd.get(), result.bytes))
        return {FileBytes::Status::failed, {}};
    return result;
}

} // namespace pathwise::profile
