#include "ContentsTree.h"

#include <algorithm>

namespace pathwise::winhelp {

ContentsTree::ContentsTree(std::vector<helpsource::ContentsEntry> entries)
    : entries_(std::move(entries)), open_(entries_.size(), false) {}

// An entry below a closed book is hidden until the next entry at the book's
// level or above it.
std::vector<ContentsRow> ContentsTree::rows() const {
    std::vector<ContentsRow> rows;
    int closedAt = 0; // the level of the closed book hiding what follows; 0: none
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const helpsource::ContentsEntry& entry = entries_[i];
        if (closedAt > 0 && entry.level > closedAt)
            continue;
        closedAt = entry.book && !open_[i] ? entry.level : 0;
        rows.push_back({i, textOf(i)});
    }
    return rows;
}

void ContentsTree::toggle(std::size_t entry) {
    if (entry < entries_.size() && entries_[entry].book)
        open_[entry] = !open_[entry];
}

std::string ContentsTree::textOf(std::size_t index) const {
    const helpsource::ContentsEntry& entry = entries_[index];
    const std::string indent(static_cast<std::size_t>(std::max(0, entry.level - 1)) * 4, ' ');
    const char* mark = !entry.book ? "" : open_[index] ? "[-] " : "[+] ";
    return indent + mark + entry.title;
}

} // namespace pathwise::winhelp
