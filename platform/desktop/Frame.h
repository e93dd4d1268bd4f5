#pragma once

// Frames of the desktop protocol: building them from messages, cutting them
// out of a byte stream, and decoding them into messages with every field
// checked.

#include "Protocol.h"

#include <cstdint>
#include <optional>
#include <span>
#include <variant>
#include <vector>

namespace pathwise::desktop {

inline constexpr std::size_t kFrameHeader = 12;
// Largest frame either side accepts; a larger one drops the sender.
inline constexpr std::size_t kMaxFrame = 1024 * 1024;

enum class MessageId : std::uint16_t {
#define PATHWISE_X(number, Name, Reply) Name = number,
    PATHWISE_DESKTOP_MESSAGES(PATHWISE_X)
#undef PATHWISE_X
};

template <class T> struct MessageTraits;
#define PATHWISE_X(number, Name, ReplyType)                                                        \
    template <> struct MessageTraits<Name> {                                                       \
        static constexpr MessageId id = MessageId::Name;                                           \
        static constexpr const char* name = #Name;                                                 \
        using Reply = ReplyType;                                                                   \
    };
PATHWISE_DESKTOP_MESSAGES(PATHWISE_X)
#undef PATHWISE_X

using AnyMessage = std::variant<std::monostate
#define PATHWISE_X(number, Name, Reply) , Name
                                    PATHWISE_DESKTOP_MESSAGES(PATHWISE_X)
#undef PATHWISE_X
                                >;

template <class T>
concept Request = !std::is_same_v<typename MessageTraits<T>::Reply, NoReply>;

// One frame cut from the stream, not yet decoded.
struct RawFrame {
    std::uint16_t id = 0;
    std::uint32_t seq = 0;
    std::vector<std::uint8_t> payload;
};

template <class T> std::vector<std::uint8_t> encodeFrame(std::uint32_t seq, const T& message) {
    WireWriter w;
    auto& bytes = w.bytes();
    bytes.resize(kFrameHeader);
    w.put(message);
    const auto size = static_cast<std::uint32_t>(bytes.size() - 4);
    const auto id = static_cast<std::uint16_t>(MessageTraits<T>::id);
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<std::uint8_t>(size >> (8 * i));
    bytes[4] = static_cast<std::uint8_t>(id);
    bytes[5] = static_cast<std::uint8_t>(id >> 8);
    bytes[6] = bytes[7] = 0;
    for (int i = 0; i < 4; ++i)
        bytes[8 + i] = static_cast<std::uint8_t>(seq >> (8 * i));
    return bytes;
}

// The message of a frame, or nothing when its number is unknown, a field is
// malformed or bytes are left over.
std::optional<AnyMessage> decodeMessage(const RawFrame& frame);

const char* messageName(std::uint16_t id);

// Collects bytes from a stream and cuts them into frames.
class FrameReader {
public:
    void append(std::span<const std::uint8_t> bytes);
    // The next whole frame, if one has arrived.
    std::optional<RawFrame> next();
    // A frame header announced a size the protocol does not allow.
    bool broken() const { return broken_; }

private:
    std::vector<std::uint8_t> buffer_;
    std::size_t start_ = 0;
    bool broken_ = false;
};

} // namespace pathwise::desktop
