#include "TableBuilder.h"

#include <algorithm>
#include <utility>

namespace pathwise::helpsource {

namespace {

constexpr std::size_t kMostCells = 64;
constexpr int kDefaultCellWidth = 1440; // a cell without a \cellx: an inch

} // namespace

void TableBuilder::defineRow() {
    edges_.clear();
    rowLeft_ = 0;
    gap_ = 0;
}

void TableBuilder::addCellEdge(int twips) {
    if (edges_.size() < kMostCells)
        edges_.push_back(twips);
}

void TableBuilder::addParagraph(Paragraph paragraph) {
    paragraphs_.push_back(std::move(paragraph));
}

void TableBuilder::endCell() {
    if (cells_.size() >= kMostCells) {
        paragraphs_.clear();
        return;
    }
    cells_.push_back(TableCell{.paragraphs = std::exchange(paragraphs_, {})});
    if (cells_.back().paragraphs.empty())
        cells_.back().paragraphs.emplace_back();
}

Paragraph TableBuilder::endRow() {
    if (!paragraphs_.empty())
        endCell();
    Paragraph row;
    row.cells = std::exchange(cells_, {});
    int lastWidth = kDefaultCellWidth;
    if (edges_.size() == 1)
        lastWidth = edges_[0] - rowLeft_;
    else if (edges_.size() > 1)
        lastWidth = edges_.back() - edges_[edges_.size() - 2];
    int left = rowLeft_;
    for (std::size_t i = 0; i < row.cells.size(); ++i) {
        TableCell& cell = row.cells[i];
        const int right = i < edges_.size() ? edges_[i] : left + lastWidth;
        cell.left = left;
        cell.right = std::max(left + 1, right);
        cell.padding = std::max(0, gap_);
        left = cell.right;
    }
    return row;
}

} // namespace pathwise::helpsource
