#include "ClientConnection.h"

#include "Socket.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/epoll.h>
#include <sys/socket.h>

namespace pathwise::desktop {

bool ClientConnection::receive() {
    std::array<std::uint8_t, 64 * 1024> buffer;
    std::deque<Fd> fds;
    for (;;) {
        long n = receiveChunk(socket_.get(), buffer, fds);
        if (!fds.empty())
            return false; // programs never hand the service descriptors
        if (n == 0)
            return false;
        if (n < 0)
            return errno == EAGAIN || errno == EWOULDBLOCK;
        reader_.append(std::span(buffer.data(), static_cast<std::size_t>(n)));
        if (reader_.broken())
            return false;
        if (static_cast<std::size_t>(n) < buffer.size())
            return true;
    }
}

void ClientConnection::queue(std::vector<std::uint8_t> bytes, int attach) {
    if (overloaded_)
        return;
    if (pending_ + bytes.size() > kMaxPendingOutput) {
        overloaded_ = true;
        output_.clear();
        pending_ = 0;
        ::shutdown(socket_.get(), SHUT_RDWR);
        return;
    }
    pending_ += bytes.size();
    Chunk chunk{std::move(bytes), 0, Fd()};
    if (attach >= 0)
        chunk.attach = Fd(::fcntl(attach, F_DUPFD_CLOEXEC, 0));
    output_.push_back(std::move(chunk));
    flush();
}

bool ClientConnection::flush() {
    while (!output_.empty()) {
        Chunk& chunk = output_.front();
        std::span<const std::uint8_t> rest(chunk.bytes.data() + chunk.written,
                                           chunk.bytes.size() - chunk.written);
        long n = sendChunk(socket_.get(), rest, chunk.written == 0 ? chunk.attach.get() : -1);
        if (n < 0) {
            const bool full = errno == EAGAIN || errno == EWOULDBLOCK;
            watchWrite(full);
            return full;
        }
        chunk.written += static_cast<std::size_t>(n);
        pending_ -= static_cast<std::size_t>(n);
        if (chunk.written == chunk.bytes.size())
            output_.pop_front();
    }
    watchWrite(false);
    return true;
}

void ClientConnection::watchWrite(bool on) {
    if (on == watchingWrite_ || poller_ < 0)
        return;
    epoll_event event{};
    event.events = EPOLLIN | (on ? EPOLLOUT : 0u);
    event.data.u32 = id_;
    if (::epoll_ctl(poller_, EPOLL_CTL_MOD, socket_.get(), &event) == 0)
        watchingWrite_ = on;
}

} // namespace pathwise::desktop
