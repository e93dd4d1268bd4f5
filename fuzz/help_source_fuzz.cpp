// Feeds arbitrary bytes to the reader of the help authors' RTF (and to the
// picture size reader) and checks that what comes out is sound: texts are
// valid UTF-8 without NUL, hot spots name a target, sizes and distances lie
// within their bounds, the browse order steps only to topics that exist and
// the full-text search answers topics that exist.
//
// Input: byte 0 picks the reader (bit 0: the picture size reader, else the
// RTF reader); bytes 1 to 8 are a phrase for the search; the rest is the
// file.

#include "BrowseOrder.h"
#include "FuzzInput.h"
#include "HelpSourceReader.h"
#include "PictureSize.h"
#include "TopicTextIndex.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace pathwise::helpsource;

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

// Valid UTF-8 without NUL.
bool isCleanUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead == 0      ? 0
                                   : lead < 0x80  ? 1
                                   : lead >= 0xF0 ? 4
                                   : lead >= 0xE0 ? 3
                                   : lead >= 0xC2 ? 2
                                                  : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

void checkParagraph(const Paragraph& p, std::size_t pictures) {
    const ParagraphFormat& f = p.format;
    for (int d : {f.leftIndent, f.firstIndent, f.rightIndent, f.spaceBefore, f.spaceAfter})
        check(d >= -31680 && d <= 31680);
    check(f.tabStops.size() <= 64);
    for (const Inline& piece : p.inlines) {
        check(isCleanUtf8(piece.text));
        check(piece.style.halfPoints >= 2 && piece.style.halfPoints <= 400);
        check(piece.link.kind == Link::Kind::none || !piece.link.target.empty());
        if (piece.kind == Inline::Kind::text || piece.kind == Inline::Kind::picture)
            check(!piece.text.empty());
        if (piece.kind == Inline::Kind::picture)
            check(piece.picture >= 0 && static_cast<std::size_t>(piece.picture) < pictures);
    }
    check(p.cells.empty() || p.inlines.empty());
    for (const TableCell& cell : p.cells) {
        check(cell.left < cell.right && !cell.paragraphs.empty());
        for (const Paragraph& inCell : cell.paragraphs)
            check(!inCell.isRow());
        for (const Paragraph& inCell : cell.paragraphs)
            checkParagraph(inCell, pictures);
    }
}

void checkTopics(const std::vector<HelpTopic>& topics, std::string_view phrase) {
    for (const HelpTopic& topic : topics) {
        for (const auto& context : topic.contextStrings)
            check(!context.empty() && isCleanUtf8(context));
        check(isCleanUtf8(topic.title));
        for (const auto& keyword : topic.keywords)
            check(!keyword.empty() && isCleanUtf8(keyword));
        for (const Paragraph& paragraph : topic.paragraphs)
            checkParagraph(paragraph, topic.pictures.size());
    }
    const BrowseOrder order(topics);
    for (std::size_t t = 0; t < topics.size(); ++t) {
        if (const auto next = order.next(t)) {
            check(*next < topics.size());
            check(order.previous(*next) == t);
        }
    }
    for (const std::size_t found : TopicTextIndex(topics).find(phrase))
        check(found < topics.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [control, text] = pathwise::fuzz::splitFuzzInput<9>(data, size);
    if (control[0] & 1) {
        if (const auto picture = ReadPictureSize(text))
            check(picture->width >= 1 && picture->width <= 16384 && picture->height >= 1 &&
                  picture->height <= 16384);
        return 0;
    }
    const std::string_view phrase(reinterpret_cast<const char*>(control.data()) + 1, 8);
    checkTopics(ReadHelpSource(text), phrase);
    return 0;
}
