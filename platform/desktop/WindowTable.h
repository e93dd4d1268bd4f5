#pragma once

// The service's table of every program's windows: records by handle, the
// z-order of top-level windows, and handle allocation. Indexes by parent,
// owner and program keep every per-window request independent of how many
// windows and programs the desktop has.

#include "Protocol.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace pathwise::desktop {

struct WindowRecord {
    WindowInfo info;
    std::uint32_t client = 0; // the owning program's connection
    std::uint64_t created = 0;
};

class WindowTable {
public:
    // A fresh non-zero handle, or nothing when all are taken. Handles are not
    // reused while an unused one is left further on: allocation moves round.
    std::optional<Hwnd> add(WindowInfo info, std::uint32_t client);
    WindowRecord* find(Hwnd hwnd);
    const WindowRecord* find(Hwnd hwnd) const;
    void remove(Hwnd hwnd);

    // The window and everything that goes with it: its children and the
    // windows it owns, deepest first, the window itself last.
    std::vector<Hwnd> withDependents(Hwnd hwnd) const;
    std::vector<Hwnd> ownedBy(std::uint32_t client) const;
    std::size_t countOwnedBy(std::uint32_t client) const;

    // Top-level windows from the top of the z-order; or the children of a
    // window in the order they were made.
    std::vector<Hwnd> list(Hwnd parent) const;
    Hwnd findByClass(Hwnd parent, const std::string& className, const std::string* title) const;

    // The top-level window a window belongs to.
    Hwnd topLevelOf(Hwnd hwnd) const;

    // z-order changes; top-most windows always stay above the others.
    void raise(Hwnd hwnd);
    void lower(Hwnd hwnd);
    void placeBelow(Hwnd hwnd, Hwnd above);
    void setTopMost(Hwnd hwnd, bool topMost);

    std::size_t size() const { return records_.size(); }

private:
    using HandleLists = std::unordered_map<Hwnd, std::vector<Hwnd>>;

    void insertInBand(Hwnd hwnd, bool atTop);
    void unlinkZ(Hwnd hwnd);
    bool isTopMost(Hwnd hwnd) const;
    static void link(HandleLists& lists, Hwnd key, Hwnd hwnd);
    static void unlink(HandleLists& lists, Hwnd key, Hwnd hwnd);

    std::unordered_map<Hwnd, WindowRecord> records_;
    HandleLists children_;     // by parent, in the order they were made
    HandleLists ownedWindows_; // by owner window
    std::unordered_map<std::uint32_t, std::unordered_set<Hwnd>> byClient_;
    std::vector<Hwnd> zOrder_; // top-level windows, top first
    Hwnd last_ = 0;
    std::uint64_t serial_ = 0;
};

} // namespace pathwise::desktop
