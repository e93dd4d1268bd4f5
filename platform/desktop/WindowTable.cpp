#include "WindowTable.h"

#include <algorithm>
#include <strings.h>

namespace pathwise::desktop {

namespace {

bool sameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() && ::strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

} // namespace

std::optional<Hwnd> WindowTable::add(WindowInfo info, std::uint32_t client) {
    if (records_.size() >= 0xFFFF)
        return std::nullopt;
    Hwnd candidate = last_;
    do {
        candidate = static_cast<Hwnd>(candidate == 0xFFFF ? 1 : candidate + 1);
    } while (records_.contains(candidate));
    last_ = candidate;
    info.hwnd = candidate;
    const bool topLevel = info.parent == 0;
    const bool topMost = (info.flags & kTopMost) != 0;
    records_[candidate] = WindowRecord{std::move(info), client, ++serial_};
    if (topLevel) {
        zOrder_.push_back(candidate);
        setTopMost(candidate, topMost);
        raise(candidate);
    }
    return candidate;
}

WindowRecord* WindowTable::find(Hwnd hwnd) {
    auto it = records_.find(hwnd);
    return it == records_.end() ? nullptr : &it->second;
}

const WindowRecord* WindowTable::find(Hwnd hwnd) const {
    auto it = records_.find(hwnd);
    return it == records_.end() ? nullptr : &it->second;
}

void WindowTable::remove(Hwnd hwnd) {
    unlinkZ(hwnd);
    records_.erase(hwnd);
}

std::vector<Hwnd> WindowTable::withDependents(Hwnd hwnd) const {
    std::vector<Hwnd> result;
    for (const auto& [other, record] : records_)
        if (other != hwnd && (record.info.parent == hwnd || record.info.owner == hwnd))
            for (Hwnd dependent : withDependents(other))
                if (std::find(result.begin(), result.end(), dependent) == result.end())
                    result.push_back(dependent);
    result.push_back(hwnd);
    return result;
}

std::vector<Hwnd> WindowTable::ownedBy(std::uint32_t client) const {
    std::vector<Hwnd> result;
    for (const auto& [hwnd, record] : records_)
        if (record.client == client)
            result.push_back(hwnd);
    return result;
}

std::vector<Hwnd> WindowTable::list(Hwnd parent) const {
    if (parent == 0)
        return zOrder_;
    std::vector<const WindowRecord*> children;
    for (const auto& [hwnd, record] : records_)
        if (record.info.parent == parent)
            children.push_back(&record);
    std::sort(children.begin(), children.end(),
              [](auto* a, auto* b) { return a->created < b->created; });
    std::vector<Hwnd> result;
    for (auto* child : children)
        result.push_back(child->info.hwnd);
    return result;
}

Hwnd WindowTable::findByClass(Hwnd parent, const std::string& className,
                              const std::string* title) const {
    for (Hwnd hwnd : list(parent)) {
        const WindowInfo& info = records_.at(hwnd).info;
        if (sameText(info.className, className) && (title == nullptr || info.title == *title))
            return hwnd;
    }
    return 0;
}

Hwnd WindowTable::topLevelOf(Hwnd hwnd) const {
    const WindowRecord* record = find(hwnd);
    while (record != nullptr && record->info.parent != 0) {
        hwnd = record->info.parent;
        record = find(hwnd);
    }
    return record == nullptr ? 0 : hwnd;
}

void WindowTable::unlinkZ(Hwnd hwnd) {
    std::erase(zOrder_, hwnd);
}

// Puts a top-level window at the top or the bottom of its band: top-most
// windows form the upper band, all others the lower one.
void WindowTable::insertInBand(Hwnd hwnd, bool atTop) {
    const bool topMost = (records_.at(hwnd).info.flags & kTopMost) != 0;
    auto isTopMost = [this](Hwnd h) { return (records_.at(h).info.flags & kTopMost) != 0; };
    auto bandEnd = std::find_if_not(zOrder_.begin(), zOrder_.end(), isTopMost);
    auto at = topMost ? (atTop ? zOrder_.begin() : bandEnd) : (atTop ? bandEnd : zOrder_.end());
    zOrder_.insert(at, hwnd);
}

void WindowTable::raise(Hwnd hwnd) {
    if (!records_.contains(hwnd) || records_.at(hwnd).info.parent != 0)
        return;
    unlinkZ(hwnd);
    insertInBand(hwnd, true);
}

void WindowTable::lower(Hwnd hwnd) {
    if (!records_.contains(hwnd) || records_.at(hwnd).info.parent != 0)
        return;
    unlinkZ(hwnd);
    insertInBand(hwnd, false);
}

void WindowTable::placeBelow(Hwnd hwnd, Hwnd above) {
    if (!records_.contains(hwnd) || records_.at(hwnd).info.parent != 0)
        return;
    auto isTopMost = [this](Hwnd h) { return (records_.at(h).info.flags & kTopMost) != 0; };
    unlinkZ(hwnd);
    auto it = std::find(zOrder_.begin(), zOrder_.end(), above);
    if (it == zOrder_.end() || isTopMost(*it) != isTopMost(hwnd)) {
        insertInBand(hwnd, true);
        return;
    }
    zOrder_.insert(it + 1, hwnd);
}

void WindowTable::setTopMost(Hwnd hwnd, bool topMost) {
    WindowRecord* record = find(hwnd);
    if (record == nullptr)
        return;
    if (topMost)
        record->info.flags |= kTopMost;
    else
        record->info.flags &= ~kTopMost;
    if (record->info.parent == 0) {
        unlinkZ(hwnd);
        insertInBand(hwnd, true);
    }
}

} // namespace pathwise::desktop
