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

// A program that lets this much pile up unread is dropped.
inline constexpr std::size_t kMaxPendingOutput = 64u * 1024 * 1024;

class ClientConnection {
public:
    ClientConnection(std::uint32_t id, Fd socket) : id_(id), socket_(std::move(socket)) {}

    std::uint32_t id() const { return id_; }
    int fd() const { return socket_.get(); }

    bool greeted = false;
    std::string module;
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
    bool overloaded() const { return pending_ > kMaxPendingOutput; }

private:
    struct Chunk {
        std::vector<std::uint8_t> bytes;
        std::size_t written = 0;
        Fd attach;
    };
    void queue(std::vector<std::uint8_t> bytes, int attach);

    std::uint32_t id_;
    Fd socket_;
    FrameReader reader_;
    std::deque<Chunk> output_;
    std::size_t pending_ = 0;
};

} // namespace pathwise::desktop
