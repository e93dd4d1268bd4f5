#include "Frame.h"

#include <cstring>

namespace pathwise::desktop {

namespace {

template <class T> std::optional<AnyMessage> decodeAs(const RawFrame& frame) {
    T message{};
    WireReader r(frame.payload);
    if (!r.get(message) || !r.atEnd())
        return std::nullopt;
    return AnyMessage(std::move(message));
}

std::uint32_t little32(const std::uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

} // namespace

std::optional<AnyMessage> decodeMessage(const RawFrame& frame) {
    switch (frame.id) {
#define PATHWISE_X(number, Name, Reply)                                                            \
    case number:                                                                                   \
        return decodeAs<Name>(frame);
        PATHWISE_DESKTOP_MESSAGES(PATHWISE_X)
#undef PATHWISE_X
    default:
        return std::nullopt;
    }
}

const char* messageName(std::uint16_t id) {
    switch (id) {
#define PATHWISE_X(number, Name, Reply)                                                            \
    case number:                                                                                   \
        return #Name;
        PATHWISE_DESKTOP_MESSAGES(PATHWISE_X)
#undef PATHWISE_X
    default:
        return "unknown";
    }
}

void FrameReader::append(std::span<const std::uint8_t> bytes) {
    if (start_ > 0 && start_ == buffer_.size()) {
        buffer_.clear();
        start_ = 0;
    }
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

std::optional<RawFrame> FrameReader::next() {
    if (broken_ || buffer_.size() - start_ < kFrameHeader)
        return std::nullopt;
    const std::uint8_t* head = buffer_.data() + start_;
    const std::size_t size = little32(head); // widened: size + 4 must not wrap
    const bool reservedSet = head[6] != 0 || head[7] != 0;
    if (size < kFrameHeader - 4 || size + 4 > kMaxFrame || reservedSet) {
        broken_ = true;
        return std::nullopt;
    }
    if (buffer_.size() - start_ < size + 4)
        return std::nullopt;
    RawFrame frame;
    frame.id = static_cast<std::uint16_t>(head[4] | (head[5] << 8));
    frame.seq = little32(head + 8);
    frame.payload.assign(head + kFrameHeader, head + 4 + size);
    start_ += size + 4;
    if (start_ > 64 * 1024 && start_ * 2 > buffer_.size()) {
        buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<long>(start_));
        start_ = 0;
    }
    return frame;
}

} // namespace pathwise::desktop
