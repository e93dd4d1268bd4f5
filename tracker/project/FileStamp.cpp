#include "project/FileStamp.h"

namespace pathwise::tracker {

namespace {

constexpr int kFirstYear = 1980;
constexpr int kLastYear = kFirstYear + 127;

std::uint16_t bits(unsigned value, int shift) {
    return static_cast<std::uint16_t>(value << shift);
}

} // namespace

PackedFileTime PackFileTime(const std::tm& local) {
    const int year = local.tm_year + 1900;
    if (year < kFirstYear)
        return PackedFileTime{0, static_cast<std::uint16_t>(bits(1, 5) | bits(1, 0))};
    if (year > kLastYear) {
        std::tm last{};
        last.tm_year = kLastYear - 1900;
        last.tm_mon = 11;
        last.tm_mday = 31;
        last.tm_hour = 23;
        last.tm_min = 59;
        return PackFileTime(last);
    }
    const auto time = static_cast<std::uint16_t>(bits(static_cast<unsigned>(local.tm_hour), 11) |
                                                 bits(static_cast<unsigned>(local.tm_min), 5) |
                                                 bits(static_cast<unsigned>(local.tm_sec) / 2, 0));
    const auto date = static_cast<std::uint16_t>(bits(static_cast<unsigned>(year - kFirstYear), 9) |
                                                 bits(static_cast<unsigned>(local.tm_mon + 1), 5) |
                                                 bits(static_cast<unsigned>(local.tm_mday), 0));
    return PackedFileTime{time, date};
}

FileStamp UnpackFileTime(PackedFileTime packed) {
    return FileStamp{
        .hour = packed.time >> 11u & 0x1Fu,
        .minute = packed.time >> 5u & 0x3Fu,
        .day = packed.date & 0x1Fu,
        .month = packed.date >> 5u & 0x0Fu,
        .year = kFirstYear + (packed.date >> 9u & 0x7Fu),
    };
}

} // namespace pathwise::tracker
