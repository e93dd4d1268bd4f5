#pragma once

// Gathers the rows of a table as the reader meets them: the row's
// definition (\trowd, \trleft, \trgaph, \cellx), the paragraphs of the
// cell being filled (\intbl paragraphs), each cell's end (\cell) and the
// row's end (\row). A definition may come before the row's cells or again
// just before its end, as word processors write it; the last one counts.
// Cells beyond the definition's take the width of the last one.

#include "HelpTopic.h"

#include <vector>

namespace pathwise::helpsource {

class TableBuilder {
public:
    void defineRow(); // \trowd: a fresh definition
    void setRowLeft(int twips) { rowLeft_ = twips; }
    void setGap(int twips) { gap_ = twips; }
    void addCellEdge(int twips); // \cellx

    void addParagraph(Paragraph paragraph);
    void endCell();
    // Whether a row has cells or paragraphs not yet ended by \row.
    [[nodiscard]] bool open() const { return !cells_.empty() || !paragraphs_.empty(); }
    // The row as a paragraph of the topic; the next row starts afresh.
    [[nodiscard]] Paragraph endRow();

private:
    std::vector<int> edges_;
    int rowLeft_ = 0;
    int gap_ = 0;
    std::vector<TableCell> cells_;
    std::vector<Paragraph> paragraphs_; // of the cell being filled
};

} // namespace pathwise::helpsource
