#pragma once

// A file's last-write time as a directory entry of the old file system kept
// it: a 16-bit packed time and a 16-bit packed date, in local time.
//
//   time: hour in bits 11 to 15, minute in bits 5 to 10, seconds / 2 below
//   date: year - 1980 in bits 9 to 15, month in bits 5 to 8, day in bits 0 to 4

#include <cstdint>
#include <ctime>

namespace pathwise::tracker {

struct PackedFileTime {
    std::uint16_t time = 0;
    std::uint16_t date = 0;
};

// What the file information shows of a time stamp; seconds are not shown.
struct FileStamp {
    unsigned hour = 0;
    unsigned minute = 0;
    unsigned day = 0;
    unsigned month = 0;
    unsigned year = 0;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// Packs a local time. The packed date holds the years 1980 to 2107 only: a
// time before them packs as the first moment of 1980, one after them as the
// last minute of 2107.
[[nodiscard]] PackedFileTime PackFileTime(const std::tm& local);

[[nodiscard]] FileStamp UnpackFileTime(PackedFileTime packed);

} // namespace pathwise::tracker
