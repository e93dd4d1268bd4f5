/*
 * Keeps one memory file per segment name together with the clients holding it, plus a reverse
 * index from each client to the names it holds; attach and release keep the two maps in step. A
 * segment is made on the first attach of its name and erased, with its descriptor, once release
 * leaves it without holders.
 */
#include "SegmentTable.h"

#include <algorithm>
#include <sys/mman.h>
#include <unistd.h>

namespace pathwise::desktop {

// Accepts 1 to 64 characters, each printable ASCII other than space.
bool SegmentTable::validName(const std::string& name) {
    return !name.empty() && name.size() <= 64 &&
           std::all_of(name.begin(), name.end(), [](char c) { return c > ' ' && c < 127; });
}

std::optional<SegmentTable::Attached>
SegmentTable::attach(const std::string& name, std::uint32_t size, std::uint32_t client) {
    if (!validName(name))
        return std::nullopt;
    auto it = segments_.find(name);
    bool created = false;
    if (it == segments_.end()) {
        // The size is checked only when the segment is made; a later attach gets the stored size
        // whatever it asks for.
        if (size == 0 || size > kMaxSegmentSize)
            return std::nullopt;
        Fd memory(::memfd_create(name.c_str(), MFD_CLOEXEC));
        if (!memory.valid() || ::ftruncate(memory.get(), size) != 0)
            return std::nullopt;
        it = segments_.emplace(name, Segment{std::move(memory), size, {}}).first;
        created = true;
    }
    // Both are sets, so attaching the same name twice leaves one hold, and a single detach ends
    // it.
    it->second.holders.insert(client);
    heldBy_[client].insert(name);
    return Attached{it->second.memory.get(), it->second.size, created};
}

bool SegmentTable::detach(const std::string& name, std::uint32_t client) {
    auto it = segments_.find(name);
    if (it == segments_.end() || !it->second.holders.contains(client))
        return false;
    release(it, client);
    return true;
}

void SegmentTable::detachAll(std::uint32_t client) {
    auto held = heldBy_.find(client);
    if (held == heldBy_.end())
        return;
    // A copy, since release erases from this set and may erase the whole entry.
    const std::set<std::string> names = held->second;
    for (const std::string& name : names)
        if (auto it = segments_.find(name); it != segments_.end())
            release(it, client);
}

void SegmentTable::release(std::map<std::string, Segment>::iterator segment, std::uint32_t client) {
    segment->second.holders.erase(client);
    if (auto held = heldBy_.find(client); held != heldBy_.end()) {
        held->second.erase(segment->first);
        if (held->second.empty())
            heldBy_.erase(held);
    }
    if (segment->second.holders.empty())
        segments_.erase(segment);
}

std::size_t SegmentTable::heldCount(std::uint32_t client) const {
    auto held = heldBy_.find(client);
    return held == heldBy_.end() ? 0 : held->second.size();
}

bool SegmentTable::holds(const std::string& name, std::uint32_t client) const {
    auto held = heldBy_.find(client);
    return held != heldBy_.end() && held->second.contains(name);
}

} // namespace pathwise::desktop
