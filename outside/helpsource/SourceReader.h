#pragma once

// The state of one read of a source (see HelpSourceReader.h): the groups
// open with their formatting and destination, the topic and paragraph being
// gathered, and the tables. Control words are a table of their own
// (ControlWords.cpp).

#include "FontTables.h"
#include "HelpTopic.h"
#include "ParagraphBuilder.h"
#include "RtfToken.h"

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
    enum class Destination { body, fontTable, colourTable, footnote, skip };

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
        int unicodeSkip = 1; // \uc: characters that stand in for a \u character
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

    void endParagraph(bool terminated);
    void endTopic();
    void startFootnote();
    void endFootnote();
    void startPictureScan();
    void endPictureScan();
    void abandonPictureScan();
    // A structural step (paragraph, tab, topic, footnote) ends a text in progress.
    void beforeStructure();

    GroupState& state() { return groups_.back(); }
    const GroupState& state() const { return groups_.back(); }
    bool inBody() const { return state().destination == Destination::body; }

    // ---- control words (ControlWords.cpp)
    [[nodiscard]] static WordHandler handlerOf(std::string_view word);
    [[nodiscard]] static bool isDestinationWord(std::string_view word);

    std::vector<GroupState> groups_;
    int groupsTooDeep_ = 0;                    // groups past the bound, sharing the deepest state
    std::optional<std::size_t> footnoteDepth_; // the footnote's group, while in one
    bool starPending_ = false;                 // \* came: an unknown word next skips the group
    int unicodeSkipLeft_ = 0;

    FontTables tables_;
    ParagraphBuilder paragraph_;
    HelpTopic topic_;
    std::vector<HelpTopic> topics_;

    std::string pending_; // text not yet given to the paragraph, in the current format
    std::string footnoteText_;
    char markBeforeFootnote_ = 0;
    std::optional<std::string> pictureScan_; // text since an escaped '{'
    TextStyle pictureStyle_;
};

} // namespace pathwise::helpsource
