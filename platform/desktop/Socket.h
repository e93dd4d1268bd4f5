#pragma once

// The few socket operations the desktop needs: a Unix stream socket that can
// carry a file descriptor beside its bytes, and the peer's user id.

#include "Fd.h"
#include "Result.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <span>
#include <sys/types.h>
#include <vector>

namespace pathwise::desktop {

Result<Fd> listenUnix(const std::filesystem::path& path);
Result<Fd> connectUnix(const std::filesystem::path& path);
// The user id of the process at the other end, or nothing when unknown.
std::optional<uid_t> peerUid(int fd);
void setNonBlocking(int fd, bool on);

// Reads what is there (at most one chunk). Descriptors that came along are
// appended to `fds`. Returns the number of bytes, 0 at the end of the stream,
// -1 with errno EAGAIN when nothing is there, -1 on other errors.
long receiveChunk(int fd, std::span<std::uint8_t> into, std::deque<Fd>& fds);

// Writes as much as the socket takes; `attach`, when valid, goes with the
// first byte. Returns the bytes written, or -1 (EAGAIN when full).
long sendChunk(int fd, std::span<const std::uint8_t> bytes, int attach);

} // namespace pathwise::desktop
