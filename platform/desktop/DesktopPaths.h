#pragma once

// Where a desktop lives: a private directory (mode 0700) holding the
// service's socket and the lock that guards its start.

#include "Result.h"

#include <filesystem>

namespace pathwise::desktop {

// The environment variable that names a desktop directory of its own (tests
// give each test its own desktop with it).
inline constexpr const char* kDesktopEnv = "PATHWISE_DESKTOP";

// $PATHWISE_DESKTOP, else $XDG_RUNTIME_DIR/pathwise-desktop, else
// /tmp/pathwise-desktop-<uid>.
std::filesystem::path desktopDirectory();

// Creates the directory when missing and checks that it belongs to this
// user and that nobody else may enter it.
Status ensurePrivateDirectory(const std::filesystem::path& dir);

inline std::filesystem::path socketPath(const std::filesystem::path& dir) {
    return dir / "desktop.sock";
}
inline std::filesystem::path lockPath(const std::filesystem::path& dir) {
    return dir / "desktop.lock";
}

} // namespace pathwise::desktop
