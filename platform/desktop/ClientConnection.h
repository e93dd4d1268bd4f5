#pragma once

// The service's side of one program's connection: what arrived and is not yet
// a whole frame, and what waits to be written when the program reads slowly.

#include "Fd.h"
#include "Frame.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace pathwise::desktop {

class ClientConnection {
public:
    // `poller` is the service's epoll descriptor, in which this connection's
    // socket is registered for reading; writing is watched while output waits.
    ClientConnection(std::uint32_t id, Fd socket, int poller)
        : id_(id), socket_(std::move(socket)), poller_(poller) {}

    std::uint32_t id() const { return id_; }
    int fd() const { return socket_.get(); }

    bool greeted = false;
    std::string module;
    std::string name; // as the program calls itself; empty: its module name
    std::int32_t pid = 0;

    // Reads what is there. False when the program has gone, sent a
    // descriptor or a frame the protocol does not allow.
    bool receive();
    std::optional<RawFrame> nextFrame() { return reader_.next(); }
    bool broken() const { return reader_.broken(); }

    template <class T> void send(std::uint32_t seq, const T& message, int attach = -1) {
        queue(encodeFrame(seq, message), attach);
    }
    // Writes what the socket takes. False when the program has gone.
    bool flush();
    bool wantsWrite() const { return !output_.empty(); }
    // Messages for this program should be refused: it reads too slowly or not at all.
    bool queueFull() const {
        return output_.size() >= kMaxQueuedMessages || pending_ >= kMaxQueuedBytes;
    }
    // It let so much pile up that it is cut off (its socket is shut, so the
    // service hears of it and drops it).
    bool overloaded() const { return overloaded_; }

private:
    struct Chunk {
        std::vector<std::uint8_t> bytes;
        std::size_t written = 0;
        Fd attach;
    };
    void queue(std::vector<std::uint8_t> bytes, int attach);
    void watchWrite(bool on);

    std::uint32_t id_;
    Fd socket_;
    int poller_;
    bool watchingWrite_ = false;
    bool overloaded_ = false;
    FrameReader reader_;
    std::deque<Chunk> output_;
    std::size_t pending_ = 0;
};

} // namespace pathwise::desktop
