// The desktop protocol's frame reader and decoder on arbitrary bytes: never a
// crash, never a read past the input; a frame that decodes encodes back to
// the same bytes.

#include "Frame.h"

#include <cstdlib>

using namespace pathwise::desktop;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FrameReader reader;
    // Feed in two parts, as a stream would deliver them.
    const std::size_t half = size / 2;
    reader.append(std::span(data, half));
    reader.append(std::span(data + half, size - half));
    while (auto frame = reader.next()) {
        auto message = decodeMessage(*frame);
        if (!message)
            continue;
        std::visit(
            [&](const auto& m) {
                using T = std::decay_t<decltype(m)>;
                if constexpr (!std::is_same_v<T, std::monostate>) {
                    auto again = encodeFrame(frame->seq, m);
                    std::vector<std::uint8_t> payload(again.begin() + kFrameHeader, again.end());
                    if (payload != frame->payload)
                        std::abort();
                }
            },
            *message);
    }
    return 0;
}
