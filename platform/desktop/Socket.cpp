/*
 * Wraps Unix stream sockets for the desktop: listenUnix and connectUnix share one helper that
 * builds the address and opens the socket, and receiveChunk and sendChunk carry bytes with
 * descriptors passed as SCM_RIGHTS control messages. Failures come back as Error values holding
 * the strerror text, or as -1 with errno for the chunk calls.
 */
#include "Socket.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>

namespace pathwise::desktop {

namespace {

Result<sockaddr_un> unixAddress(const std::filesystem::path& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string text = path.string();
    // The path needs room for its terminating NUL, which the copy below includes.
    if (text.size() >= sizeof(address.sun_path))
        return Error{"socket path too long: " + text};
    std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
    return address;
}

// Reads errno, so it has to be called right after the failing call.
Error systemError(const std::string& what) {
    return Error{what + ": " + std::strerror(errno)};
}

// A fresh stream socket and the address of `path`.
struct UnixEndpoint {
    Fd fd;
    sockaddr_un address;
};

Result<UnixEndpoint> unixEndpoint(const std::filesystem::path& path) {
    auto address = unixAddress(path);
    if (!address)
        return address.error();
    Fd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!fd.valid())
        return systemError("socket");
    return UnixEndpoint{std::move(fd), *address};
}

} // namespace

Result<Fd> listenUnix(const std::filesystem::path& path) {
    auto endpoint = unixEndpoint(path);
    if (!endpoint)
        return endpoint.error();
    auto& [fd, address] = *endpoint;
    ::unlink(path.c_str());
    // The file at the path was unlinked just above, since a leftover socket file would make bind
    // fail with EADDRINUSE.
    if (::bind(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
        return systemError("bind " + path.string());
    if (::listen(fd.get(), 64) != 0)
        return systemError("listen");
    return std::move(fd);
}

Result<Fd> connectUnix(const std::filesystem::path& path) {
    auto endpoint = unixEndpoint(path);
    if (!endpoint)
        return endpoint.error();
    auto& [fd, address] = *endpoint;
    if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
        return systemError("connect " + path.string());
    return std::move(fd);
}

std::optional<uid_t> peerUid(int fd) {
    ucred credentials{};
    socklen_t size = sizeof(credentials);
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return std::nullopt;
    return credentials.uid;
}

// Keeps the other status flags and changes only O_NONBLOCK.
void setNonBlocking(int fd, bool on) {
    int flags = ::fcntl(fd, F_GETFL);
    ::fcntl(fd, F_SETFL, on ? flags | O_NONBLOCK : flags & ~O_NONBLOCK);
}

long receiveChunk(int fd, std::span<std::uint8_t> into, std::deque<Fd>& fds) {
    iovec io{into.data(), into.size()};
    // Room for at most eight descriptors per received message.
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * 8)];
    msghdr message{};
    message.msg_iov = &io;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof(control);
    long n;
    do {
        // MSG_CMSG_CLOEXEC marks each received descriptor close-on-exec, so none leak into a
        // program this process spawns.
        n = ::recvmsg(fd, &message, MSG_CMSG_CLOEXEC);
    } while (n < 0 && errno == EINTR);
    if (n < 0)
        return n;
    for (cmsghdr* c = CMSG_FIRSTHDR(&message); c != nullptr; c = CMSG_NXTHDR(&message, c)) {
        if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_RIGHTS)
            continue;
        // cmsg_len counts the header too; subtracting CMSG_LEN(0) leaves the payload, one int per
        // descriptor.
        const std::size_t count = (c->cmsg_len - CMSG_LEN(0)) / sizeof(int);
        for (std::size_t i = 0; i < count; ++i) {
            int received;
            std::memcpy(&received, CMSG_DATA(c) + i * sizeof(int), sizeof(int));
            // Each descriptor is wrapped in an Fd at the back of the caller's deque, in the order
            // received.
            fds.emplace_back(received);
        }
    }
    return n;
}

long sendChunk(int fd, std::span<const std::uint8_t> bytes, int attach) {
    iovec io{const_cast<std::uint8_t*>(bytes.data()), bytes.size()};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))];
    msghdr message{};
    message.msg_iov = &io;
    message.msg_iovlen = 1;
    // Without a descriptor no control message is set, so msg_control stays null.
    if (attach >= 0) {
        message.msg_control = control;
        message.msg_controllen = sizeof(control);
        cmsghdr* c = CMSG_FIRSTHDR(&message);
        c->cmsg_level = SOL_SOCKET;
        c->cmsg_type = SCM_RIGHTS;
        c->cmsg_len = CMSG_LEN(sizeof(int));
        std::memcpy(CMSG_DATA(c), &attach, sizeof(int));
    }
    long n;
    do {
        // MSG_NOSIGNAL makes a write to a closed peer fail with EPIPE instead of raising SIGPIPE.
        n = ::sendmsg(fd, &message, MSG_NOSIGNAL);
    } while (n < 0 && errno == EINTR);
    return n;
}

} // namespace pathwise::desktop
