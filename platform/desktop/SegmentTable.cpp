#include "SegmentTable.h"

#include <algorithm>
#include <sys/mman.h>
#include <unistd.h>

namespace pathwise::desktop {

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
        if (size == 0 || size > kMaxSegmentSize)
            return std::nullopt;
        Fd memory(::memfd_create(name.c_str(), MFD_CLOEXEC));
        if (!memory.valid() || ::ftruncate(memory.get(), size) != 0)
            return std::nullopt;
        it = segments_.emplace(name, Segment{std::move(memory), size, {}}).first;
        created = true;
    }
    it->second.holders.insert(client);
    return Attached{it->second.memory.get(), it->second.size, created};
}

bool SegmentTable::detach(const std::string& name, std::uint32_t client) {
    auto it = segments_.find(name);
    if (it == segments_.end() || it->second.holders.erase(client) == 0)
        return false;
    if (it->second.holders.empty())
        segments_.erase(it);
    return true;
}

void SegmentTable::detachAll(std::uint32_t client) {
    for (auto it = segments_.begin(); it != segments_.end();) {
        it->second.holders.erase(client);
        it = it->second.holders.empty() ? segments_.erase(it) : std::next(it);
    }
}

} // namespace pathwise::desktop
