#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pathwise::fuzz {

// A fuzz input read as a few control bytes that steer the target (zero where
// the input is shorter) followed by the text under test.
template <std::size_t ControlBytes> struct FuzzInput {
    std::array<std::uint8_t, ControlBytes> control{};
    std::string_view text;
};

template <std::size_t ControlBytes>
FuzzInput<ControlBytes> splitFuzzInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput<ControlBytes> input;
    const std::size_t skip = size < ControlBytes ? size : ControlBytes;
    for (std::size_t i = 0; i < skip; ++i)
        input.control[i] = data[i];
    input.text = std::string_view(reinterpret_cast<const char*>(data) + skip, size - skip);
    return input;
}

} // namespace pathwise::fuzz
