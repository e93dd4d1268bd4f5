#include "profile/AtomicFile.h"

#include "desktop/Fd.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace pathwise::profile {
namespace {

// A temporary file beside its target, removed again unless it was renamed
// into place.
class TempFile {
public:
    static std::optional<TempFile> createBeside(const std::filesystem::path& target);

    TempFile(TempFile&& other) noexcept
        : path_(std::move(other.path_)), fd_(std::move(other.fd_)),
          placed_(std::exchange(other.placed_, true)) {}
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    TempFile& operator=(TempFile&&) = delete;
    ~TempFile() {
        if (!placed_)
            ::unlink(path_.c_str());
    }

    [[nodiscard]] int fd() const { return fd_.get(); }
    bool closeAndRenameTo(const std::filesystem::path& target);

private:
    TempFile(std::filesystem::path path, desktop::Fd fd)
        : path_(std::move(path)), fd_(std::move(fd)) {}

    std::filesystem::path path_;
    desktop::Fd fd_;
    bool placed_ = false;
};

std::filesystem::path tempNameBeside(const std::filesystem::path& target,
                                     std::random_device& random) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".tmp-%08x%08x", random(), random());
    return target.parent_path() / ("." + target.filename().string() + suffix);
}

std::optional<TempFile> TempFile::createBeside(const std::filesystem::path& target) {
    std::random_device random;
    for (int attempt = 0; attempt < 16; ++attempt) {
        auto path = tempNameBeside(target, random);
        desktop::Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (fd.valid())
            return TempFile(std::move(path), std::move(fd));
        if (errno != EEXIST)
            return std::nullopt;
    }
    return std::nullopt;
}

bool TempFile::closeAndRenameTo(const std::filesystem::path& target) {
    if (!fd_.close() || ::rename(path_.c_str(), target.c_str()) != 0)
        return false;
    placed_ = true;
    return true;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Gives the new file the permission bits and owner of the file it replaces.
bool takeOverAttributes(int fd, const std::filesystem::path& target) {
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0)
        return errno == ENOENT;
    if (!S_ISREG(st.st_mode))
        return false;
    if (st.st_uid != ::geteuid() || st.st_gid != ::getegid())
        (void)::fchown(fd, st.st_uid, st.st_gid); // allowed only to some; the contents matter more
    return ::fchmod(fd, st.st_mode & 07777) == 0;
}

void syncDirectory(const std::filesystem::path& dir) {
    const desktop::Fd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid())
        (void)::fsync(fd.get());
}

// A file that is there and may not be written: one this user may not write,
// or one with no write permission for anybody, which even the superuser
// leaves alone, as the user marked it read-only.
bool isReadOnly(const std::filesystem::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0)
        return false;
    return (st.st_mode & 0222) == 0 || ::access(file.c_str(), W_OK) != 0;
}

} // namespace

bool replaceFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    if (isReadOnly(file))
        return false;
    auto temp = TempFile::createBeside(file);
    if (!temp || !writeAll(temp->fd(), bytes) || !takeOverAttributes(temp->fd(), file))
        return false;
    if (::fsync(temp->fd()) != 0 || !temp->closeAndRenameTo(file))
        return false;
    syncDirectory(file.parent_path());
    return true;
}

} // namespace pathwise::profile
