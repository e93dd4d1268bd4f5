#pragma once

#include "desktop/Fd.h"

#include <filesystem>
#include <optional>

namespace pathwise::profile {

// The private per-user directory that holds the lock files:
// $XDG_RUNTIME_DIR/pathwise-locks, or /tmp/pathwise-locks-<uid> when that
// variable is unset or empty.
[[nodiscard]] std::filesystem::path lockDirectory();

// The lock file that guards a file, named by a hash of the file's canonical
// absolute path, so every program that writes the file agrees on it.
[[nodiscard]] std::filesystem::path lockFileFor(const std::filesystem::path& canonicalFile);

// An exclusive lock on a file's lock file, held from acquire() until
// destruction. It serialises read-modify-write cycles between programs and
// between threads (each lock opens the lock file anew).
class FileLock {
public:
    // Creates the lock directory (mode 0700) when needed, refuses one that is
    // not a directory owned by this user, and waits for the lock.
    [[nodiscard]] static std::optional<FileLock>
    acquire(const std::filesystem::path& canonicalFile);

private:
    explicit FileLock(desktop::Fd fd) : fd_(std::move(fd)) {}

    desktop::Fd fd_;
};

} // namespace pathwise::profile
