#pragma once

// The contents file's entries as the Contents pane lists them: books and
// pages indented by level, a book's entries shown only while it is open
// (all books start closed). A row is its entry's text as the list shows it:
// four spaces a level, "[+] " before a closed book, "[-] " before an open
// one.

#include "ContentsFile.h"

#include <cstddef>
#include <string>
#include <vector>

namespace pathwise::winhelp {

struct ContentsRow {
    std::size_t entry; // an index of the entries
    std::string text;
};

class ContentsTree {
public:
    explicit ContentsTree(std::vector<helpsource::ContentsEntry> entries);

    [[nodiscard]] const helpsource::ContentsEntry& entry(std::size_t index) const {
        return entries_.at(index);
    }
    // The rows shown, top to bottom.
    [[nodiscard]] std::vector<ContentsRow> rows() const;
    // Opens a closed book, closes an open one; a page stays as it is.
    void toggle(std::size_t entry);
    [[nodiscard]] bool isOpen(std::size_t entry) const { return open_.at(entry); }

private:
    [[nodiscard]] std::string textOf(std::size_t entry) const;

    std::vector<helpsource::ContentsEntry> entries_;
    std::vector<bool> open_;
};

} // namespace pathwise::winhelp
