#pragma once

// Texts kept in fixed-size fields: whether a text fits, and copies that
// always leave the field terminated.

#include <cstddef>
#include <cstring>

namespace pathwise::lodestar {

// Whether `text` and its terminator fit into N bytes. A null text is empty.
template <std::size_t N> bool fitsInto(const char* text) {
    return text == nullptr || ::strnlen(text, N) < N;
}

// Copies up to N - 1 characters of `text` (null: empty) and the terminator.
template <std::size_t N> void copyTruncated(char (&field)[N], const char* text) {
    const std::size_t length = text == nullptr ? 0 : ::strnlen(text, N - 1);
    if (length > 0)
        std::memcpy(field, text, length);
    field[length] = '\0';
}

} // namespace pathwise::lodestar
