#include "TopicTextIndex.h"

#include "CaseFolding.h"

namespace pathwise::helpsource {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// One space for each run of white space (and for a no-break space), none at
// either end; then letters folded to small ones.
std::string folded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool space = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\xC2' && i + 1 < text.size() && text[i + 1] == '\xA0') {
            ++i;
            c = ' ';
        }
        if (isSpace(c)) {
            space = !out.empty();
            continue;
        }
        if (space)
            out += ' ';
        space = false;
        out += c;
    }
    return FoldedCase(out);
}

// Each paragraph on a line of its own, a table's cells' paragraphs too.
void appendParagraphs(std::string& text, const std::vector<Paragraph>& paragraphs) {
    for (const Paragraph& paragraph : paragraphs) {
        text += '\n';
        for (const Inline& piece : paragraph.inlines) {
            if (piece.kind == Inline::Kind::text)
                text += piece.text;
            else if (piece.kind != Inline::Kind::picture)
                text += ' ';
        }
        for (const TableCell& cell : paragraph.cells)
            appendParagraphs(text, cell.paragraphs);
    }
}

} // namespace

std::string PlainText(const HelpTopic& topic) {
    std::string text = topic.title;
    appendParagraphs(text, topic.paragraphs);
    return text;
}

TopicTextIndex::TopicTextIndex(const std::vector<HelpTopic>& topics) {
    texts_.reserve(topics.size());
    for (const HelpTopic& topic : topics)
        texts_.push_back(folded(PlainText(topic)));
}

std::vector<std::size_t> TopicTextIndex::find(std::string_view phrase) const {
    const std::string wanted = folded(phrase);
    std::vector<std::size_t> found;
    if (wanted.empty())
        return found;
    for (std::size_t t = 0; t < texts_.size(); ++t)
        if (texts_[t].find(wanted) != std::string::npos)
            found.push_back(t);
    return found;
}

} // namespace pathwise::helpsource
