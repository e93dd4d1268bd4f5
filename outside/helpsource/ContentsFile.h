#pragma once

// A contents file (.CNT): the tree of books and pages a help file's
// Contents shows, as the author writes it.
//
//   :Base APP.HLP>main      the help file (and window) pages belong to
//   :Title Puffin Help      the caption of the contents
//   :Index Other=OTHER.HLP  :Link OTHER.HLP  :Include MORE.CNT  (noted)
//   1 Getting started       a book at level 1
//   2 Opening a file=IDH_OPEN@OTHER.HLP>second
//                           a page: title=context[@file][>window]
//
// Levels run from 1 to 9; a level more than one deeper than the entry
// before it, a line that is none of these and a page without a context are
// problems. In a title "\=" stands for '='. Lines whose first character is
// ';' are comments.

#include "Problem.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pathwise::helpsource {

struct ContentsEntry {
    int level = 1;
    bool book = false; // a heading; else a page
    std::string title{};
    std::string context{}; // a page's
    std::string file{};    // "@FILE": another help file
    std::string window{};  // ">window"
    SourcePlace place{};
};

// ":Index title=file" and ":Link file" lines: other help files searched with this one.
struct ContentsIndexFile {
    std::string title;
    std::string file;
    SourcePlace place;
};

class ContentsFile {
public:
    // Reads the file; one that cannot be read has a problem and nothing else.
    [[nodiscard]] static ContentsFile Read(const std::filesystem::path& file,
                                           std::string placeName);
    // Reads the text of a file named `placeName` in problems.
    [[nodiscard]] static ContentsFile Parse(std::string_view text, std::string placeName);

    const std::string& base() const { return base_; }
    const std::string& title() const { return title_; }
    const std::vector<ContentsEntry>& entries() const { return entries_; }
    const std::vector<ContentsIndexFile>& indexFiles() const { return indexFiles_; }
    const std::vector<ContentsIndexFile>& links() const { return links_; }
    const std::vector<ContentsIndexFile>& includes() const { return includes_; }
    const std::vector<Problem>& problems() const { return problems_; }

private:
    void line(std::string_view text, const SourcePlace& place);
    void command(std::string_view text, const SourcePlace& place);
    void entry(std::string_view text, const SourcePlace& place);

    std::string base_;
    std::string title_;
    std::vector<ContentsEntry> entries_;
    std::vector<ContentsIndexFile> indexFiles_;
    std::vector<ContentsIndexFile> links_;
    std::vector<ContentsIndexFile> includes_;
    std::vector<Problem> problems_;
};

} // namespace pathwise::helpsource
