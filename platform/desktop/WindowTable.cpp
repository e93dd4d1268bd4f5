/*
 * Keeps each window's record under a 16-bit handle, with side indexes updated together: children
 * and owned windows listed per parent and owner, the handles each client made, and a z order of
 * top-level windows with top-most ones first. Handle 0 means no window, so a parent or owner of 0
 * is never indexed. remove leaves a window's dependents in place; withDependents gives the order
 * for removing a whole tree.
 */
#include "WindowTable.h"

#include <algorithm>
#include <strings.h>

namespace pathwise::desktop {

namespace {

// Equal lengths first, so strncasecmp over a.size() compares every character, ignoring ASCII case.
bool sameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() && ::strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

} // namespace

std::optional<Hwnd> WindowTable::add(WindowInfo info, std::uint32_t client) {
    // With 0xFFFF records every handle from 1 to 0xFFFF is taken, so this cap is what lets the
    // search below end.
    if (records_.size() >= 0xFFFF)
        return std::nullopt;
    Hwnd candidate = last_;
    do {
        // Handles go round from the last one given, wrapping from 0xFFFF to 1 and skipping any in
        // use; with last_ at 0xFFFF and 1 taken, the new handle is 2.
        candidate = static_cast<Hwnd>(candidate == 0xFFFF ? 1 : candidate + 1);
    } while (records_.contains(candidate));
    last_ = candidate;
    info.hwnd = candidate;
    const bool topLevel = info.parent == 0;
    link(children_, info.parent, candidate);
    link(ownedWindows_, info.owner, candidate);
    byClient_[client].insert(candidate);
    // Stored before insertInBand, which looks the new window's flags up in records_.
    records_[candidate] = WindowRecord{std::move(info), client, ++serial_};
    if (topLevel)
        insertInBand(candidate, true); // a new window comes to the top of its band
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
    auto it = records_.find(hwnd);
    if (it == records_.end())
        return;
    // A reference into records_, so the entry is erased only at the end.
    const WindowRecord& record = it->second;
    unlink(children_, record.info.parent, hwnd);
    unlink(ownedWindows_, record.info.owner, hwnd);
    if (auto mine = byClient_.find(record.client); mine != byClient_.end()) {
        mine->second.erase(hwnd);
        if (mine->second.empty())
            byClient_.erase(mine);
    }
    // Windows still made under it keep their handle of it, which now names
    // no window; the service destroys them first.
    children_.erase(hwnd);
    ownedWindows_.erase(hwnd);
    if (record.info.parent == 0)
        unlinkZ(hwnd);
    records_.erase(it);
}

void WindowTable::link(HandleLists& lists, Hwnd key, Hwnd hwnd) {
    if (key != 0)
        lists[key].push_back(hwnd);
}

// An emptied list is dropped, so list and findByClass treat the key as having none.
void WindowTable::unlink(HandleLists& lists, Hwnd key, Hwnd hwnd) {
    auto it = lists.find(key);
    if (it == lists.end())
        return;
    std::erase(it->second, hwnd);
    if (it->second.empty())
        lists.erase(it);
}

// Depth first, each window after everything under it; a window that is both
// a child and an owned window of windows in the tree comes once. A stack of
// its own rather than recursion: a program may make a chain of thousands.
std::vector<Hwnd> WindowTable::withDependents(Hwnd hwnd) const {
    struct Step {
        Hwnd hwnd;
        bool expanded;
    };
    std::unordered_set<Hwnd> seen;
    std::vector<Hwnd> result;
    std::vector<Step> stack{{hwnd, false}};
    while (!stack.empty()) {
        const Step step = stack.back();
        stack.pop_back();
        if (step.expanded) {
            result.push_back(step.hwnd);
            continue;
        }
        // A window already reached through another list is skipped; an unknown handle yields just
        // itself.
        if (!seen.insert(step.hwnd).second)
            continue;
        stack.push_back({step.hwnd, true});
        // Owned windows are pushed first and each list in reverse, so children pop first in list
        // order, then owned windows, then the window; for A with children B, C and owned D the
        // result is B, C, D, A.
        for (const HandleLists* lists : {&ownedWindows_, &children_})
            if (auto it = lists->find(step.hwnd); it != lists->end())
                for (auto dependent = it->second.rbegin(); dependent != it->second.rend();
                     ++dependent)
                    stack.push_back({*dependent, false});
    }
    return result;
}

std::vector<Hwnd> WindowTable::ownedBy(std::uint32_t client) const {
    auto it = byClient_.find(client);
    if (it == byClient_.end())
        return {};
    return std::vector<Hwnd>(it->second.begin(), it->second.end());
}

std::size_t WindowTable::countOwnedBy(std::uint32_t client) const {
    auto it = byClient_.find(client);
    return it == byClient_.end() ? 0 : it->second.size();
}

// Top-level windows come top first; children come in the order they were added.
std::vector<Hwnd> WindowTable::list(Hwnd parent) const {
    if (parent == 0)
        return zOrder_;
    auto it = children_.find(parent);
    return it == children_.end() ? std::vector<Hwnd>{} : it->second;
}

Hwnd WindowTable::findByClass(Hwnd parent, const std::string& className,
                              const std::string* title) const {
    auto matches = [&](Hwnd hwnd) {
        const WindowInfo& info = records_.at(hwnd).info;
        // The class compares ignoring case, the title exactly, and a null title matches any.
        return sameText(info.className, className) && (title == nullptr || info.title == *title);
    };
    const std::vector<Hwnd>* candidates = &zOrder_;
    if (parent != 0) {
        auto it = children_.find(parent);
        if (it == children_.end())
            return 0;
        candidates = &it->second;
    }
    auto found = std::find_if(candidates->begin(), candidates->end(), matches);
    return found == candidates->end() ? 0 : *found;
}

Hwnd WindowTable::topLevelOf(Hwnd hwnd) const {
    const WindowRecord* record = find(hwnd);
    while (record != nullptr && record->info.parent != 0) {
        hwnd = record->info.parent;
        record = find(hwnd);
    }
    // A parent handle that no longer names a window ends the walk with 0.
    return record == nullptr ? 0 : hwnd;
}

void WindowTable::unlinkZ(Hwnd hwnd) {
    std::erase(zOrder_, hwnd);
}

// Puts a top-level window at the top or the bottom of its band: top-most
// windows form the upper band, all others the lower one.
bool WindowTable::isTopMost(Hwnd hwnd) const {
    return (records_.at(hwnd).info.flags & kTopMost) != 0;
}

// With order T1, T2, N1, a normal window put at the top lands before N1, at the bottom after it;
// the window must already be out of zOrder_.
void WindowTable::insertInBand(Hwnd hwnd, bool atTop) {
    const bool topMost = isTopMost(hwnd);
    auto bandEnd =
        std::find_if_not(zOrder_.begin(), zOrder_.end(), [this](Hwnd h) { return isTopMost(h); });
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
    unlinkZ(hwnd);
    auto it = std::find(zOrder_.begin(), zOrder_.end(), above);
    // An unknown above, one in the other band, or the window itself (just unlinked, so not found)
    // sends it to the top of its own band.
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
    // The flag changes for any window, but only a top-level one moves, to the top of its new band.
    if (record->info.parent == 0) {
        unlinkZ(hwnd);
        insertInBand(hwnd, true);
    }
}

} // namespace pathwise::desktop
