#include "TopicLayout.h"

#include "TextLook.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace pathwise::winhelp {

using helpsource::Alignment;
using helpsource::Inline;
using helpsource::Link;
using helpsource::Paragraph;
using helpsource::PicturePlace;
using window::PaintContext;
using window::Rect;

namespace {

constexpr int kTabGrid = 48;    // pixels between the default tab stops
constexpr int kFloatGap = 6;    // between a picture at the margin and the text
constexpr int kPictureText = 8; // half points of a missing picture's name, above the text's
constexpr int kFrameMargin = 4; // between a frame and its note
constexpr int kCellMargin = 2;  // above and below a cell's paragraphs
constexpr window::Color kRuleColour = window::Color::rgb(0, 0, 0);

int pixels(int twips) {
    return twips / 15;
}

LaidPiece pieceOf(LaidPiece::Kind kind, Rect box, std::string text, window::TextFont font,
                  window::Color colour, int link) {
    return LaidPiece{.kind = kind,
                     .box = box,
                     .text = std::move(text),
                     .font = std::move(font),
                     .colour = colour,
                     .link = link};
}

// One word (with the spaces after it), one picture, or a tab, before its line
// is finished.
struct Atom {
    LaidPiece piece;
    std::vector<LaidPiece> spots{}; // a picture's hot spots, from its top left corner
    int x = 0;
    int width = 0;    // with the spaces after it
    int fitWidth = 0; // without them: what must fit on the line
    int height = 0;
    int ascent = 0;
    bool onlySpaces = false;
};

struct MarginPicture {
    bool left = true;
    int top = 0;
    int bottom = 0;
    int width = 0;
};

class LayoutWriter {
public:
    LayoutWriter(int width, PaintContext& measure, const TopicPage& page,
                 const HotSpotColours& colours)
        : width_(std::max(1, width)), measure_(measure), page_(page), colours_(colours) {}

    void paragraph(const Paragraph& paragraph);
    TopicLayout finish();

private:
    void text(const Inline& piece);
    void tab();
    void picture(const Inline& piece);
    void missingPicture(const Inline& piece);
    void marginPicture(const Inline& piece, const PagePicture& picture);
    LaidPiece pictureOf(const Inline& piece, const PagePicture& picture, window::Rect box);
    std::vector<LaidPiece> spotsOf(const PagePicture& picture);
    void addSpots(std::vector<LaidPiece> spots, window::Point at);
    void row(const Paragraph& row);
    void rule(window::Rect box);
    void place(Atom atom);
    void openLine();
    void closeLine();
    int linkOf(const Link& link);
    int marginAt(bool left, int y) const;

    int width_;
    PaintContext& measure_;
    const TopicPage& page_;
    const HotSpotColours& colours_;
    TopicLayout layout_;

    // The paragraph
    const Paragraph* paragraph_ = nullptr;
    int left_ = 0;
    int right_ = 0;
    bool firstLine_ = true;
    std::vector<const Inline*> waitingPictures_; // at a margin, from the next line on
    std::vector<MarginPicture> margins_;

    // The line
    bool lineOpen_ = false;
    int y_ = 0;
    int lineLeft_ = 0;
    int lineRight_ = 0;
    int x_ = 0;
    std::vector<Atom> atoms_;
};

void LayoutWriter::paragraph(const Paragraph& paragraph) {
    if (paragraph.isRow()) {
        row(paragraph);
        return;
    }
    paragraph_ = &paragraph;
    const auto& format = paragraph.format;
    y_ += pixels(format.spaceBefore);
    left_ = std::clamp(pixels(format.leftIndent), 0, width_ - 1);
    right_ = std::max(left_ + 1, width_ - std::max(0, pixels(format.rightIndent)));
    firstLine_ = true;
    for (const Inline& piece : paragraph.inlines) {
        switch (piece.kind) {
        case Inline::Kind::text:
            text(piece);
            break;
        case Inline::Kind::tab:
            tab();
            break;
        case Inline::Kind::lineBreak:
            openLine();
            closeLine();
            break;
        case Inline::Kind::picture:
            picture(piece);
            break;
        }
    }
    openLine(); // an empty paragraph is an empty line
    closeLine();
    y_ += pixels(format.spaceAfter);
}

int LayoutWriter::linkOf(const Link& link) {
    if (link.kind == Link::Kind::none)
        return -1;
    if (!layout_.links.empty() && layout_.links.back() == link)
        return static_cast<int>(layout_.links.size()) - 1;
    layout_.links.push_back(link);
    return static_cast<int>(layout_.links.size()) - 1;
}

void LayoutWriter::text(const Inline& piece) {
    const window::TextFont font = FontFor(piece.style, piece.link);
    measure_.setFont(font);
    const int height = measure_.lineHeight();
    const int ascent = measure_.textAscent();
    const int link = linkOf(piece.link);
    const std::string_view text = piece.text;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t wordEnd = std::min(text.find(' ', at), text.size());
        const std::size_t end = std::min(text.find_first_not_of(' ', wordEnd), text.size());
        const std::string_view word = text.substr(at, end - at);
        Atom atom{.piece = pieceOf(LaidPiece::Kind::text, {}, std::string(word), font,
                                   ColourFor(piece.style, piece.link, colours_), link),
                  .width = measure_.textWidth(word),
                  .fitWidth = measure_.textWidth(text.substr(at, wordEnd - at)),
                  .height = height,
                  .ascent = ascent,
                  .onlySpaces = wordEnd == at};
        place(std::move(atom));
        at = end;
    }
    measure_.setFont(window::TextFont{});
}

void LayoutWriter::tab() {
    openLine();
    const int from = x_ - left_;
    if (from < 0) { // a hanging first line: its tab goes to the indent
        x_ = left_;
        return;
    }
    int stop = (from / kTabGrid + 1) * kTabGrid;
    for (const int tabStop : paragraph_->format.tabStops)
        if (pixels(tabStop) > from) {
            stop = pixels(tabStop);
            break;
        }
    x_ = std::max(x_, left_ + stop);
}

void LayoutWriter::picture(const Inline& piece) {
    const PagePicture* found = page_.picture(piece.text);
    if (found == nullptr) {
        missingPicture(piece);
        return;
    }
    if (piece.place != PicturePlace::character) {
        marginPicture(piece, *found);
        return;
    }
    place(Atom{.piece = pictureOf(piece, *found, {}),
               .spots = spotsOf(*found),
               .width = found->size.width,
               .fitWidth = found->size.width,
               .height = found->size.height,
               .ascent = found->size.height});
}

// A framed box as large as the picture's name, in a smaller size of the text.
void LayoutWriter::missingPicture(const Inline& piece) {
    const window::TextFont font =
        FontFor({.face = piece.style.face,
                 .halfPoints = std::max(2, piece.style.halfPoints - kPictureText)},
                {});
    measure_.setFont(font);
    const window::Size size{measure_.textWidth(piece.text) + 2 * kFrameMargin,
                            measure_.lineHeight() + kFrameMargin};
    measure_.setFont(window::TextFont{});
    place(Atom{.piece = pieceOf(LaidPiece::Kind::frame, {}, piece.text, font, kTopicTextColour,
                                linkOf(piece.link)),
               .width = size.width,
               .fitWidth = size.width,
               .height = size.height,
               .ascent = size.height});
}

LaidPiece LayoutWriter::pictureOf(const Inline& piece, const PagePicture& picture,
                                  window::Rect box) {
    if (!picture.framed())
        return pieceOf(LaidPiece::Kind::picture, box, picture.key, {}, {}, linkOf(piece.link));
    const window::TextFont font =
        FontFor({.face = piece.style.face,
                 .halfPoints = std::max(2, piece.style.halfPoints - kPictureText)},
                {});
    return pieceOf(LaidPiece::Kind::frame, box, picture.note, font, kTopicTextColour,
                   linkOf(piece.link));
}

std::vector<LaidPiece> LayoutWriter::spotsOf(const PagePicture& picture) {
    std::vector<LaidPiece> spots;
    for (const PictureHotSpot& spot : picture.hotSpots)
        spots.push_back(pieceOf(spot.visible ? LaidPiece::Kind::frame : LaidPiece::Kind::area,
                                spot.box, {}, {}, kTopicTextColour, linkOf(spot.link)));
    return spots;
}

void LayoutWriter::addSpots(std::vector<LaidPiece> spots, window::Point at) {
    for (LaidPiece& spot : spots) {
        spot.box = Rect{spot.box.left + at.x, spot.box.top + at.y, spot.box.right + at.x,
                        spot.box.bottom + at.y};
        layout_.pieces.push_back(std::move(spot));
    }
}

void LayoutWriter::rule(window::Rect box) {
    layout_.pieces.push_back(pieceOf(LaidPiece::Kind::rule, box, {}, {}, kRuleColour, -1));
}

// Each cell's paragraphs are a layout of their own, moved into the row.
void LayoutWriter::row(const Paragraph& row) {
    const int top = y_;
    const int shift = std::max(0, -pixels(row.cells.front().left));
    int bottom = top + 1;
    for (const helpsource::TableCell& cell : row.cells) {
        const int left = pixels(cell.left) + shift;
        const int padding = pixels(cell.padding);
        const int inner = std::max(1, pixels(cell.right) - pixels(cell.left) - 2 * padding);
        TopicLayout laid = LayOutParagraphs(cell.paragraphs, inner, measure_, page_, colours_);
        const int dx = left + padding;
        const int dy = top + 1 + kCellMargin;
        for (LaidPiece& piece : laid.pieces) {
            piece.box = Rect{piece.box.left + dx, piece.box.top + dy, piece.box.right + dx,
                             piece.box.bottom + dy};
            if (piece.link >= 0)
                piece.link = linkOf(laid.links[static_cast<std::size_t>(piece.link)]);
            layout_.pieces.push_back(std::move(piece));
        }
        bottom = std::max(bottom, dy + laid.height + kCellMargin);
    }
    const int left = pixels(row.cells.front().left) + shift;
    const int right = pixels(row.cells.back().right) + shift;
    rule({left, top, right + 1, top + 1});
    rule({left, bottom, right + 1, bottom + 1});
    rule({left, top, left + 1, bottom + 1});
    for (const helpsource::TableCell& cell : row.cells)
        rule({pixels(cell.right) + shift, top, pixels(cell.right) + shift + 1, bottom + 1});
    y_ = bottom + 1;
}

// A picture at a margin starts on the line being laid out when that line is
// still empty, else on the next one.
void LayoutWriter::marginPicture(const Inline& piece, const PagePicture& picture) {
    if (lineOpen_ && !atoms_.empty()) {
        waitingPictures_.push_back(&piece);
        return;
    }
    const bool left = piece.place == PicturePlace::left;
    const int x = std::max(0, left ? left_ + marginAt(true, y_)
                                   : right_ - marginAt(false, y_) - picture.size.width);
    layout_.pieces.push_back(pictureOf(piece, picture, Rect::at({x, y_}, picture.size)));
    addSpots(spotsOf(picture), {x, y_});
    margins_.push_back(MarginPicture{left, y_, y_ + picture.size.height + kFloatGap,
                                     picture.size.width + kFloatGap});
    if (lineOpen_) { // the empty line starts beside the picture
        lineOpen_ = false;
        openLine();
    }
}

int LayoutWriter::marginAt(bool left, int y) const {
    int taken = 0;
    for (const MarginPicture& m : margins_)
        if (m.left == left && y >= m.top && y < m.bottom)
            taken += m.width;
    return taken;
}

void LayoutWriter::openLine() {
    if (lineOpen_)
        return;
    lineOpen_ = true;
    const int indent = firstLine_ ? pixels(paragraph_->format.firstIndent) : 0;
    lineLeft_ = std::max(0, left_ + indent + marginAt(true, y_));
    lineRight_ = std::max(lineLeft_ + 1, right_ - marginAt(false, y_));
    x_ = lineLeft_;
    for (const Inline* waiting : std::exchange(waitingPictures_, {}))
        marginPicture(*waiting, *page_.picture(waiting->text));
}

void LayoutWriter::place(Atom atom) {
    openLine();
    if (!atoms_.empty() && x_ + atom.fitWidth > lineRight_) {
        closeLine();
        openLine();
    }
    if (atom.onlySpaces && atoms_.empty() && !firstLine_)
        return; // the spaces where a line broke
    atom.x = x_;
    x_ += atom.width;
    atoms_.push_back(std::move(atom));
}

void LayoutWriter::closeLine() {
    if (!lineOpen_)
        return;
    int height = 0;
    int ascent = 0;
    for (const Atom& atom : atoms_) {
        height = std::max(height, atom.height);
        ascent = std::max(ascent, atom.ascent);
    }
    if (atoms_.empty()) {
        measure_.setFont(FontFor({.halfPoints = paragraph_->markHalfPoints}, {}));
        height = measure_.lineHeight();
        measure_.setFont(window::TextFont{});
    }
    for (const Atom& atom : atoms_) // a tall picture with text below its base line
        height = std::max(height, ascent - atom.ascent + atom.height);
    if (const int spacing = pixels(paragraph_->format.lineSpacing); spacing > 0)
        height = std::max(height, spacing);
    else if (spacing < 0)
        height = -spacing;
    while (!atoms_.empty() && atoms_.back().onlySpaces)
        atoms_.pop_back(); // no spaces at the end of a line
    if (!atoms_.empty() && atoms_.back().piece.kind == LaidPiece::Kind::text) {
        Atom& last = atoms_.back();
        last.piece.text.erase(last.piece.text.find_last_not_of(' ') + 1);
        last.width = last.fitWidth;
    }
    const int used = atoms_.empty() ? lineLeft_ : atoms_.back().x + atoms_.back().width;
    int shift = 0;
    if (paragraph_->format.alignment == Alignment::centre)
        shift = std::max(0, (lineRight_ - used) / 2);
    else if (paragraph_->format.alignment == Alignment::right)
        shift = std::max(0, lineRight_ - used);
    const std::size_t lineStart = layout_.pieces.size();
    for (Atom& atom : atoms_) {
        const Rect box{atom.x + shift, y_ + ascent - atom.ascent, atom.x + shift + atom.width,
                       y_ + ascent - atom.ascent + atom.height};
        LaidPiece* last = layout_.pieces.size() > lineStart ? &layout_.pieces.back() : nullptr;
        const bool joins = last != nullptr && last->kind == LaidPiece::Kind::text &&
                           atom.piece.kind == LaidPiece::Kind::text &&
                           last->font == atom.piece.font && last->colour == atom.piece.colour &&
                           last->link == atom.piece.link && last->box.right == box.left &&
                           last->box.top == box.top;
        if (joins) {
            last->text += atom.piece.text;
            last->box.right = box.right;
        } else {
            atom.piece.box = box;
            layout_.pieces.push_back(std::move(atom.piece));
            addSpots(std::move(atom.spots), {box.left, box.top});
        }
    }
    y_ += height;
    atoms_.clear();
    lineOpen_ = false;
    firstLine_ = false;
}

TopicLayout LayoutWriter::finish() {
    for (const Inline* waiting : std::exchange(waitingPictures_, {}))
        marginPicture(*waiting, *page_.picture(waiting->text));
    layout_.height = y_;
    for (const MarginPicture& m : margins_)
        layout_.height = std::max(layout_.height, m.bottom - kFloatGap);
    for (const LaidPiece& piece : layout_.pieces)
        layout_.usedWidth = std::max(layout_.usedWidth, piece.box.right);
    return std::move(layout_);
}

} // namespace

std::optional<Link> TopicLayout::linkAt(window::Point at) const {
    for (const LaidPiece& piece : std::ranges::reverse_view(pieces))
        if (piece.link >= 0 && at.x >= piece.box.left && at.x < piece.box.right &&
            at.y >= piece.box.top && at.y < piece.box.bottom)
            return links[static_cast<std::size_t>(piece.link)];
    return std::nullopt;
}

TopicLayout LayOutParagraphs(std::span<const Paragraph> paragraphs, int width,
                             PaintContext& measure, const TopicPage& page,
                             const HotSpotColours& colours) {
    LayoutWriter writer(width, measure, page, colours);
    for (const Paragraph& paragraph : paragraphs)
        writer.paragraph(paragraph);
    return writer.finish();
}

} // namespace pathwise::winhelp
