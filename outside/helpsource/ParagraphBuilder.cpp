#include "ParagraphBuilder.h"

#include "LinkTarget.h"

#include <utility>

namespace pathwise::helpsource {

namespace {

// The hot spot a piece's style makes when hidden text follows it.
Link::Kind hotSpotKind(const Inline& piece) {
    if (piece.kind != Inline::Kind::text && piece.kind != Inline::Kind::picture)
        return Link::Kind::none;
    if (piece.link.kind != Link::Kind::none)
        return Link::Kind::none; // already a hot spot of its own
    if (piece.style.doubleUnderline || piece.style.strike)
        return Link::Kind::jump;
    if (piece.style.underline)
        return Link::Kind::popup;
    return Link::Kind::none;
}

} // namespace

void ParagraphBuilder::addText(std::string_view utf8, const TextStyle& style) {
    if (utf8.empty())
        return;
    settleHidden();
    if (!inlines_.empty() && joinable_) {
        Inline& last = inlines_.back();
        if (last.kind == Inline::Kind::text && last.style == style &&
            last.link.kind == Link::Kind::none) {
            last.text += utf8;
            return;
        }
    }
    add(Inline{.kind = Inline::Kind::text, .text = std::string(utf8), .style = style});
}

void ParagraphBuilder::addHidden(std::string_view utf8) {
    hidden_ += utf8;
}

void ParagraphBuilder::addTab(const TextStyle& style) {
    add(Inline{.kind = Inline::Kind::tab, .style = style});
}

void ParagraphBuilder::addLineBreak() {
    add(Inline{.kind = Inline::Kind::lineBreak});
}

void ParagraphBuilder::addPicture(std::string name, int index, PicturePlace place,
                                  const TextStyle& style) {
    add(Inline{.kind = Inline::Kind::picture,
               .text = std::move(name),
               .style = style,
               .place = place,
               .picture = index});
}

std::size_t ParagraphBuilder::boundary() {
    settleHidden();
    joinable_ = false;
    return inlines_.size();
}

void ParagraphBuilder::linkFrom(std::size_t start, const Link& link) {
    settleHidden();
    for (std::size_t i = start; i < inlines_.size(); ++i)
        if (inlines_[i].kind == Inline::Kind::text || inlines_[i].kind == Inline::Kind::picture)
            inlines_[i].link = link;
    joinable_ = false;
}

void ParagraphBuilder::add(Inline piece) {
    settleHidden();
    inlines_.push_back(std::move(piece));
    joinable_ = true;
}

char ParagraphBuilder::lastCharacter() const {
    if (inlines_.empty() || inlines_.back().kind != Inline::Kind::text)
        return 0;
    return inlines_.back().text.back();
}

void ParagraphBuilder::dropLastCharacter(char mark) {
    if (lastCharacter() != mark)
        return;
    std::string& text = inlines_.back().text;
    text.pop_back();
    if (text.empty())
        inlines_.pop_back();
}

// The pieces right before the hidden text that share the last one's hot
// spot style become one hot spot.
void ParagraphBuilder::settleHidden() {
    if (hidden_.empty())
        return;
    const std::string hidden = std::exchange(hidden_, {});
    if (inlines_.empty())
        return;
    const Link::Kind kind = hotSpotKind(inlines_.back());
    if (kind == Link::Kind::none)
        return;
    const Link link = ParseLinkTarget(hidden, kind);
    if (link.kind == Link::Kind::none)
        return;
    for (auto it = inlines_.rbegin(); it != inlines_.rend() && hotSpotKind(*it) == kind; ++it)
        it->link = link;
}

Paragraph ParagraphBuilder::finish(const ParagraphFormat& format, int markHalfPoints) {
    settleHidden();
    Paragraph paragraph{
        .format = format, .inlines = std::exchange(inlines_, {}), .markHalfPoints = markHalfPoints};
    joinable_ = true;
    return paragraph;
}

} // namespace pathwise::helpsource
