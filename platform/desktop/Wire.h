#pragma once

// Little-endian encoding of the desktop protocol's fields. Every read checks
// that the bytes are there and that a length fits, so a malformed frame is
// told apart from a good one and never read past its end.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace pathwise::desktop {

// Longest text field a frame may carry (a window title, a message's text).
inline constexpr std::size_t kMaxWireText = 256 * 1024;
// Most elements in a list field.
inline constexpr std::size_t kMaxWireList = 65536;

class WireWriter {
public:
    void put(std::uint8_t v) { bytes_.push_back(v); }
    void put(bool v) { put(static_cast<std::uint8_t>(v ? 1 : 0)); }
    void put(std::uint16_t v) { putLittle(v, 2); }
    void put(std::int16_t v) { putLittle(static_cast<std::uint16_t>(v), 2); }
    void put(std::uint32_t v) { putLittle(v, 4); }
    void put(std::int32_t v) { putLittle(static_cast<std::uint32_t>(v), 4); }
    void put(std::uint64_t v) { putLittle(v, 8); }
    void put(const std::string& text);
    template <class E>
    requires std::is_enum_v<E>
    void put(E v) { put(static_cast<std::underlying_type_t<E>>(v)); }
    template <class T> void put(const std::vector<T>& list) {
        put(static_cast<std::uint32_t>(list.size()));
        for (const auto& item : list)
            put(item);
    }
    // A structure with fields() is written field by field.
    template <class T>
    requires requires(const T& t) { t.fields(); }
    void put(const T& record) {
        std::apply([this](const auto&... f) { (put(f), ...); }, record.fields());
    }

    std::vector<std::uint8_t>& bytes() { return bytes_; }

private:
    void putLittle(std::uint64_t v, int size);
    std::vector<std::uint8_t> bytes_;
};

class WireReader {
public:
    explicit WireReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool get(std::uint8_t& v);
    bool get(bool& v);
    bool get(std::uint16_t& v);
    bool get(std::int16_t& v);
    bool get(std::uint32_t& v);
    bool get(std::int32_t& v);
    bool get(std::uint64_t& v);
    bool get(std::string& text);
    // An enumeration is read as its underlying number and must be one that
    // wireValid(E), found beside the enumeration, accepts.
    template <class E>
    requires std::is_enum_v<E>
    bool get(E& v) {
        std::underlying_type_t<E> raw{};
        if (!get(raw) || !wireValid(static_cast<E>(raw)))
            return false;
        v = static_cast<E>(raw);
        return true;
    }
    template <class T> bool get(std::vector<T>& list) {
        std::uint32_t count = 0;
        if (!get(count) || count > kMaxWireList)
            return false;
        list.clear();
        list.resize(count);
        for (auto& item : list)
            if (!get(item))
                return false;
        return true;
    }
    template <class T>
    requires requires(T& t) { t.fields(); }
    bool get(T& record) {
        return std::apply([this](auto&... f) { return (get(f) && ...); }, record.fields());
    }

    bool atEnd() const { return offset_ == bytes_.size(); }

private:
    bool take(std::size_t size, std::uint64_t& v);
    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
};

} // namespace pathwise::desktop
