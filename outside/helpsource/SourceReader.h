#pragma once

// The state of one read of a source (see HelpSourceReader.h): the groups
// open with their formatting and destination, the topic and paragraph being
// gathered, the tables (fonts, colours, styles) and what is open across
// groups (a footnote, a field, an embedded picture, a table row). Control
// words are a table of their own (ControlWords.cpp).

#include "EmbeddedPicture.h"
#include "FontTables.h"
#include "HelpTopic.h"
#include "ParagraphBuilder.h"
#include "RtfToken.h"
#include "StyleSheet.h"
#include "TableBuilder.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pathwise::helpsource {

class SourceReader {
public:
    std::vector<HelpTopic> read(std::string_view rtf);

private:
    // Where a group's text goes.
    enum class Destination {
        body,
        fontTable,
        colourTable,
        styleSheet,
        footnote,
        fieldInstruction,
        picture,
        skip
    };

    struct CharFormat {
        int font = -1; // -1: the default font
        int halfPoints = kDefaultHalfPoints;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool doubleUnderline = false;
        bool strike = false;
        bool hidden = false;
        int colour = 0;
    };

    struct GroupState {
        CharFormat chars;
        ParagraphFormat paragraph;
        Destination destination = Destination::body;
        int unicodeSkip = 1;  // \uc: characters that stand in for a \u character
        bool inTable = false; // \intbl: the paragraph belongs to a table's cell
    };

    // A field (\field) while its group is open: its instruction, and where
    // its result (\fldrslt) started in the paragraph when the result is a link.
    struct OpenField {
        std::size_t depth = 0;
        std::string instruction{};
        Link link{};
        std::optional<std::size_t> resultStart{};
        std::size_t resultParagraph = 0; // the topic's paragraph count when the result started
    };

    using WordHandler = void (*)(SourceReader&, const RtfToken&);

    void take(const RtfToken& token);
    void openGroup();
    void closeGroup();
    void controlWord(const RtfToken& token);
    void controlSymbol(char symbol);
    void textBytes(std::string_view bytes);
    void textByte(std::uint8_t byte);
    void textUtf8(std::string_view utf8);
    void flushText();
    [[nodiscard]] TextStyle style() const;
    [[nodiscard]] Encoding encoding() const;

    void endParagraph(bool terminated);
    void endCell();
    void endRow();
    void endTopic();
    void startFootnote();
    void endFootnote();
    void startField();
    void startFieldResult();
    void endField();
    void startPicture();
    void endPicture();
    void applyStyle(const Style* style, bool paragraphStyle);
    void startPictureScan();
    void endPictureScan();
    void abandonPictureScan();
    // A structural step (paragraph, tab, topic, footnote) ends a text in progress.
    void beforeStructure();

    GroupState& state() { return groups_.back(); }
    const GroupState& state() const { return groups_.back(); }
    bool inBody() const { return state().destination == Destination::body; }
    bool in(Destination destination) const { return state().destination == destination; }

    // ---- control words (ControlWords.cpp)
    [[nodiscard]] static WordHandler handlerOf(std::string_view word);
    [[nodiscard]] static bool isDestinationWord(std::string_view word);
    template <EmbeddedPicture::Format format>
    static void pictureFormat(SourceReader& r, const RtfToken& t);
    template <void (EmbeddedPicture::*set)(int)>
    static void pictureValue(SourceReader& r, const RtfToken& t);

    std::vector<GroupState> groups_;
    int groupsTooDeep_ = 0;                    // groups past the bound, sharing the deepest state
    std::optional<std::size_t> footnoteDepth_; // the footnote's group, while in one
    std::optional<std::size_t> pictureDepth_;  // the embedded picture's group, while in one
    std::optional<OpenField> field_;           // the outermost field, while in one
    bool starPending_ = false;                 // \* came: an unknown word next skips the group
    bool applyingStyle_ = false;               // a style's words are replayed
    int unicodeSkipLeft_ = 0;

    FontTables tables_;
    StyleSheet styles_;
    ParagraphBuilder paragraph_;
    TableBuilder table_;
    EmbeddedPicture picture_;
    HelpTopic topic_;
    std::vector<HelpTopic> topics_;

    std::string pending_; // text not yet given to the paragraph, in the current format
    std::string footnoteText_;
    char markBeforeFootnote_ = 0;
    std::optional<std::string> pictureScan_; // text since an escaped '{'
    TextStyle pictureStyle_;
};

} // namespace pathwise::helpsource
