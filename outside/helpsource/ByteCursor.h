#pragma once

// Reads little-endian numbers and zero-ended strings from bytes, front to
// back, never past their end: a read that does not fit leaves the cursor
// failed, and every later read answers nothing.
//
// The compressed numbers of the help file formats keep their size in their
// lowest bit: a short is one byte (value = byte / 2) when that bit is clear,
// else two (value = word / 2); a long is two bytes (value = word / 2) when
// it is clear, else four (value = double word / 2).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pathwise::helpsource {

class ByteCursor {
public:
    explicit ByteCursor(std::string_view bytes, std::size_t at = 0) : bytes_(bytes), at_(at) {
        if (at_ > bytes_.size())
            failed_ = true;
    }

    [[nodiscard]] std::optional<std::uint32_t> byte() { return number(1); }
    [[nodiscard]] std::optional<std::uint32_t> word() { return number(2); }
    [[nodiscard]] std::optional<std::uint32_t> dword() { return number(4); }
    [[nodiscard]] std::optional<std::uint32_t> compressedShort();
    [[nodiscard]] std::optional<std::uint32_t> compressedLong();
    // The bytes up to the next NUL, which is passed.
    [[nodiscard]] std::optional<std::string> zeroEnded();
    // The next `count` bytes.
    [[nodiscard]] std::optional<std::string_view> take(std::size_t count);

    [[nodiscard]] bool failed() const { return failed_; }
    [[nodiscard]] std::size_t at() const { return at_; }

private:
    [[nodiscard]] std::optional<std::uint32_t> number(int bytes);
    [[nodiscard]] std::optional<std::uint32_t> peekByte() const;

    std::string_view bytes_;
    std::size_t at_ = 0;
    bool failed_ = false;
};

} // namespace pathwise::helpsource
