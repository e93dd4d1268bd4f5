#include "SourceReader.h"

#include "CharacterSet.h"
#include "FieldInstruction.h"
#include "Footnote.h"
#include "HelpSourceReader.h"
#include "PictureReference.h"
#include "RtfLexer.h"

#include <algorithm>
#include <utility>

namespace pathwise::helpsource {

namespace {

// Groups nested deeper than this share the deepest group's state.
constexpr std::size_t kDeepestGroup = 200;
// The longest footnote text kept (a long keyword list), and the longest text
// between escaped braces that may still be a picture reference.
constexpr std::size_t kFootnoteLength = 16384;
constexpr std::size_t kPictureReferenceLength = 260;
constexpr std::size_t kFieldInstructionLength = 1024;

bool isPlainAscii(char c) {
    return c >= 0x20 && c < 0x7F;
}

} // namespace

std::vector<HelpTopic> ReadHelpSource(std::string_view rtf) {
    return SourceReader().read(rtf);
}

std::vector<HelpTopic> SourceReader::read(std::string_view rtf) {
    groups_.assign(1, GroupState{});
    RtfLexer lexer(rtf);
    for (RtfToken token = lexer.next(); token.kind != RtfToken::Kind::end; token = lexer.next())
        take(token);
    flushText();
    while (groupsTooDeep_ > 0 || groups_.size() > 1)
        closeGroup(); // the braces the source left open
    if (footnoteDepth_)
        endFootnote();
    endParagraph(false);
    endTopic();
    return std::move(topics_);
}

void SourceReader::take(const RtfToken& token) {
    switch (token.kind) {
    case RtfToken::Kind::text:
        starPending_ = false;
        textBytes(token.word);
        return;
    case RtfToken::Kind::hexByte:
        starPending_ = false;
        textByte(token.byte);
        return;
    case RtfToken::Kind::groupStart:
    case RtfToken::Kind::groupEnd:
        starPending_ = false;
        unicodeSkipLeft_ = 0;
        flushText();
        if (token.kind == RtfToken::Kind::groupStart)
            openGroup();
        else
            closeGroup();
        return;
    case RtfToken::Kind::controlWord:
        controlWord(token);
        return;
    case RtfToken::Kind::controlSymbol:
        controlSymbol(token.symbol);
        return;
    case RtfToken::Kind::end:
        return;
    }
}

// ---- groups -------------------------------------------------------------------

void SourceReader::openGroup() {
    if (groups_.size() >= kDeepestGroup) {
        ++groupsTooDeep_;
        return;
    }
    groups_.push_back(groups_.back());
    if (in(Destination::styleSheet))
        styles_.startEntry();
}

void SourceReader::closeGroup() {
    if (groupsTooDeep_ > 0) {
        --groupsTooDeep_;
        return;
    }
    if (groups_.size() <= 1)
        return; // a closing brace too many
    const Destination closing = state().destination;
    groups_.pop_back();
    if (closing == Destination::fontTable)
        tables_.endFont(); // an entry without its ';'
    if (closing == Destination::styleSheet)
        styles_.endEntry();
    if (footnoteDepth_ && groups_.size() < *footnoteDepth_)
        endFootnote();
    if (pictureDepth_ && groups_.size() < *pictureDepth_)
        endPicture();
    if (field_ && groups_.size() < field_->depth)
        endField();
}

// ---- control words and symbols ------------------------------------------------

void SourceReader::controlWord(const RtfToken& token) {
    const bool afterStar = std::exchange(starPending_, false);
    if (state().destination == Destination::skip)
        return;
    flushText();
    if (afterStar && !isDestinationWord(token.word)) {
        state().destination = Destination::skip;
        return;
    }
    const WordHandler handler = handlerOf(token.word);
    if (in(Destination::styleSheet) && token.word != "s" && token.word != "cs" &&
        token.word != "ds" && token.word != "ts" && !isDestinationWord(token.word)) {
        if (handler != nullptr)
            styles_.addWord(token); // the style's formatting, replayed where the text names it
        return;
    }
    if (handler != nullptr)
        handler(*this, token);
}

void SourceReader::controlSymbol(char symbol) {
    if (symbol == '*') {
        starPending_ = true;
        return;
    }
    starPending_ = false;
    switch (symbol) {
    case '{':
        if (inBody() && !state().chars.hidden)
            startPictureScan();
        else
            textUtf8("{");
        return;
    case '}':
        if (inBody() && pictureScan_)
            endPictureScan();
        else
            textUtf8("}");
        return;
    case '\\':
        textUtf8("\\");
        return;
    case '~':
        textUtf8("\u00A0");
        return;
    case '_':
        textUtf8("-");
        return;
    case '\n':
        controlWord(RtfToken{.kind = RtfToken::Kind::controlWord, .word = "par"});
        return;
    default:
        return; // \- (an optional hyphen) and the symbols without text
    }
}

// ---- text ---------------------------------------------------------------------

void SourceReader::textBytes(std::string_view bytes) {
    if (in(Destination::skip))
        return;
    if (in(Destination::picture)) {
        picture_.addHex(bytes);
        return;
    }
    // Plain ASCII in the body goes straight to the pending text.
    while (!bytes.empty()) {
        if (unicodeSkipLeft_ == 0 && inBody() && !pictureScan_) {
            const auto plain = std::find_if_not(bytes.begin(), bytes.end(), isPlainAscii);
            const auto count = static_cast<std::size_t>(plain - bytes.begin());
            pending_.append(bytes.substr(0, count));
            bytes.remove_prefix(count);
            if (bytes.empty())
                return;
        }
        textByte(static_cast<std::uint8_t>(bytes.front()));
        bytes.remove_prefix(1);
    }
}

void SourceReader::textByte(std::uint8_t byte) {
    if (unicodeSkipLeft_ > 0) {
        --unicodeSkipLeft_;
        return;
    }
    if (byte == '\t' && inBody() && !pictureScan_) {
        beforeStructure();
        paragraph_.addTab(style());
        return;
    }
    if (byte < 0x20 || byte == 0x7F)
        return; // control characters show nothing
    std::string utf8;
    AppendCodePageByte(utf8, byte, encoding());
    textUtf8(utf8);
}

void SourceReader::textUtf8(std::string_view utf8) {
    switch (state().destination) {
    case Destination::body:
        if (!pictureScan_) {
            pending_ += utf8;
            return;
        }
        *pictureScan_ += utf8;
        if (pictureScan_->size() > kPictureReferenceLength)
            abandonPictureScan();
        return;
    case Destination::fontTable:
        if (utf8 == ";")
            tables_.endFont();
        else
            tables_.addToName(utf8);
        return;
    case Destination::colourTable:
        if (utf8 == ";")
            tables_.endColour();
        return;
    case Destination::styleSheet:
        if (utf8 == ";")
            styles_.endEntry();
        else
            styles_.addToName(utf8);
        return;
    case Destination::footnote:
        if (footnoteText_.size() < kFootnoteLength)
            footnoteText_ += utf8;
        return;
    case Destination::fieldInstruction:
        if (field_ && field_->instruction.size() < kFieldInstructionLength)
            field_->instruction += utf8;
        return;
    case Destination::picture:
    case Destination::skip:
        return;
    }
}

void SourceReader::flushText() {
    if (pending_.empty())
        return;
    if (state().chars.hidden)
        paragraph_.addHidden(pending_);
    else
        paragraph_.addText(pending_, style());
    pending_.clear();
}

Encoding SourceReader::encoding() const {
    return tables_.encoding(state().chars.font);
}

TextStyle SourceReader::style() const {
    const CharFormat& chars = state().chars;
    return TextStyle{.face = tables_.face(chars.font),
                     .halfPoints = chars.halfPoints,
                     .bold = chars.bold,
                     .italic = chars.italic,
                     .underline = chars.underline,
                     .doubleUnderline = chars.doubleUnderline,
                     .strike = chars.strike,
                     .colour = tables_.colour(chars.colour)};
}

// ---- paragraphs, topics, footnotes, pictures -------------------------------------

void SourceReader::beforeStructure() {
    flushText();
    if (pictureScan_)
        abandonPictureScan();
}

void SourceReader::endParagraph(bool terminated) {
    beforeStructure();
    const bool empty = paragraph_.empty();
    Paragraph paragraph = paragraph_.finish(state().paragraph, state().chars.halfPoints);
    if (!terminated && empty)
        return;
    if (state().inTable) {
        table_.addParagraph(std::move(paragraph));
        return;
    }
    if (table_.open())
        endRow(); // a row the source left without its \row
    topic_.paragraphs.push_back(std::move(paragraph));
}

void SourceReader::endCell() {
    beforeStructure();
    table_.addParagraph(paragraph_.finish(state().paragraph, state().chars.halfPoints));
    table_.endCell();
}

void SourceReader::endRow() {
    if (!paragraph_.empty()) {
        beforeStructure();
        table_.addParagraph(paragraph_.finish(state().paragraph, state().chars.halfPoints));
    }
    if (table_.open())
        topic_.paragraphs.push_back(table_.endRow());
}

void SourceReader::endTopic() {
    if (table_.open())
        endRow();
    const bool hasText = std::any_of(topic_.paragraphs.begin(), topic_.paragraphs.end(),
                                     [](const Paragraph& p) { return !p.inlines.empty(); });
    if (hasText || !topic_.contextStrings.empty() || !topic_.title.empty() ||
        !topic_.keywords.empty() || !topic_.browse.empty())
        topics_.push_back(std::move(topic_));
    topic_ = HelpTopic{};
}

void SourceReader::startFootnote() {
    beforeStructure();
    markBeforeFootnote_ = paragraph_.lastCharacter();
    footnoteText_.clear();
    state().destination = Destination::footnote;
    footnoteDepth_ = groups_.size();
}

void SourceReader::endFootnote() {
    const Footnote note = ReadFootnote(footnoteText_, markBeforeFootnote_);
    if (note.mark != 0)
        paragraph_.dropLastCharacter(note.mark);
    ApplyFootnote(topic_, note);
    footnoteDepth_.reset();
    footnoteText_.clear();
}

void SourceReader::startField() {
    if (field_) // a field inside another's result shows its own result without a link
        return;
    beforeStructure();
    field_ = OpenField{.depth = groups_.size()};
}

void SourceReader::startFieldResult() {
    if (!field_ || field_->resultStart)
        return;
    field_->link = LinkOfField(field_->instruction);
    if (field_->link.kind == Link::Kind::none)
        return;
    beforeStructure();
    field_->resultStart = paragraph_.boundary();
    field_->resultParagraph = topic_.paragraphs.size();
}

// A result that spans paragraphs links the part in the last one.
void SourceReader::endField() {
    const OpenField field = std::move(*field_);
    field_.reset();
    if (!field.resultStart)
        return;
    const std::size_t start =
        topic_.paragraphs.size() == field.resultParagraph ? *field.resultStart : 0;
    paragraph_.linkFrom(start, field.link);
}

void SourceReader::startPicture() {
    beforeStructure();
    picture_ = EmbeddedPicture{};
    pictureDepth_ = groups_.size();
    pictureStyle_ = style();
    state().destination = Destination::picture;
}

// Embedded pictures are named by their place among the topic's embedded ones.
void SourceReader::endPicture() {
    pictureDepth_.reset();
    const auto embedded =
        std::count_if(topic_.pictures.begin(), topic_.pictures.end(), [](const PictureResource& p) {
            return p.kind != PictureResource::Kind::file;
        });
    auto picture = picture_.finish("picture " + std::to_string(embedded + 1));
    picture_ = EmbeddedPicture{};
    if (!picture)
        return;
    const int index = static_cast<int>(topic_.pictures.size());
    paragraph_.addPicture(picture->name, index, PicturePlace::character, pictureStyle_);
    topic_.pictures.push_back(std::move(*picture));
}

// The paragraph style names the paragraph; either kind of style replays its
// formatting words.
void SourceReader::applyStyle(const Style* style, bool paragraphStyle) {
    if (style == nullptr || applyingStyle_)
        return;
    if (paragraphStyle)
        state().paragraph.styleName = style->name;
    applyingStyle_ = true;
    for (const RtfToken& word : style->words)
        if (const WordHandler handler = handlerOf(word.word))
            handler(*this, word);
    applyingStyle_ = false;
}

void SourceReader::startPictureScan() {
    flushText();
    if (pictureScan_)
        abandonPictureScan();
    pictureScan_.emplace();
    pictureStyle_ = style();
}

void SourceReader::endPictureScan() {
    if (auto picture = ParsePictureReference(*pictureScan_)) {
        const auto& pictures = topic_.pictures;
        const auto same = std::find_if(pictures.begin(), pictures.end(), [&](const auto& p) {
            return p.kind == PictureResource::Kind::file && p.name == picture->name;
        });
        const auto index = static_cast<int>(same - pictures.begin());
        if (same == pictures.end())
            topic_.pictures.push_back(PictureResource{.name = picture->name});
        paragraph_.addPicture(std::move(picture->name), index, picture->place, pictureStyle_);
    } else
        paragraph_.addText("{" + *pictureScan_ + "}", pictureStyle_);
    pictureScan_.reset();
}

void SourceReader::abandonPictureScan() {
    paragraph_.addText("{" + *pictureScan_, pictureStyle_);
    pictureScan_.reset();
}

} // namespace pathwise::helpsource
