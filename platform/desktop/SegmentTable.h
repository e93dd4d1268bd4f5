#pragma once

// Named shared segments: a memory file per name, made and zeroed at the first
// attach, kept while at least one program holds it, dropped after the last.

#include "Fd.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace pathwise::desktop {

inline constexpr std::uint32_t kMaxSegmentSize = 64u * 1024 * 1024;

class SegmentTable {
public:
    struct Attached {
        int fd; // owned by the table; duplicate it to hand it on
        std::uint32_t size;
        bool created;
    };
    // Nothing when the name or the size is not acceptable or memory is short.
    std::optional<Attached> attach(const std::string& name, std::uint32_t size,
                                   std::uint32_t client);
    // False when the program did not hold that segment.
    bool detach(const std::string& name, std::uint32_t client);
    void detachAll(std::uint32_t client);
    // How many segments the program holds, and whether it holds this one.
    std::size_t heldCount(std::uint32_t client) const;
    bool holds(const std::string& name, std::uint32_t client) const;

    static bool validName(const std::string& name);

private:
    struct Segment {
        Fd memory;
        std::uint32_t size = 0;
        std::set<std::uint32_t> holders;
    };
    void release(std::map<std::string, Segment>::iterator segment, std::uint32_t client);

    std::map<std::string, Segment> segments_;
    std::map<std::uint32_t, std::set<std::string>> heldBy_;
};

} // namespace pathwise::desktop
