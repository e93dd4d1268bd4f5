#pragma once

// A topic as the help authors' RTF source gives it: the footnotes that name
// it (context strings, title, keywords, browse sequence, entry macros), its
// text as paragraphs of inline pieces and table rows, and its pictures.

#include "PictureResource.h"
#include "TextStyle.h"

#include <string>
#include <vector>

namespace pathwise::helpsource {

// Where a hot spot leads: the hidden text after it.
struct Link {
    enum class Kind {
        none,
        jump,  // double-underlined or struck-through text: shows another topic
        popup, // underlined text: shows a topic in a small window
        macro, // hidden text starting with '!': runs a macro
    };
    // How the hot spot is drawn: a '*' before the hidden text drops the
    // colour, a '%' the colour and the underline.
    enum class Look { standard, noColour, plain };

    Kind kind = Kind::none;
    Look look = Look::standard;
    std::string target; // the context string, or the macro text
    std::string window; // "ctx>name": the window to show it in
    std::string file;   // "ctx@FILE.HLP": another help file

    friend bool operator==(const Link&, const Link&) = default;
};

// Where a picture by reference stands: {bmc NAME} as a character of the
// line, {bml NAME} at the left margin and {bmr NAME} at the right margin,
// with the text flowing beside it.
enum class PicturePlace { character, left, right };

struct Inline {
    enum class Kind { text, tab, lineBreak, picture };

    Kind kind = Kind::text;
    std::string text{}; // text: UTF-8; picture: its resource's name
    TextStyle style{};
    Link link{};
    PicturePlace place = PicturePlace::character;
    int picture = -1; // picture: its resource, an index of HelpTopic::pictures

    friend bool operator==(const Inline&, const Inline&) = default;
};

enum class Alignment { left, centre, right, justified };

// Distances are in twips (1/1440 inch), as RTF gives them.
struct ParagraphFormat {
    int leftIndent = 0;  // \li
    int firstIndent = 0; // \fi: the first line's indent from \li (negative: a hanging indent)
    int rightIndent = 0; // \ri
    int spaceBefore = 0; // \sb
    int spaceAfter = 0;  // \sa
    // \sl: the line height; positive: at least this, negative: exactly its
    // size; 0: the text's own.
    int lineSpacing = 0;
    Alignment alignment = Alignment::left;
    bool keepWithNext = false; // \keepn: at a topic's start, the part that does not scroll
    std::vector<int> tabStops; // \tx, from the left indent's margin
    std::string styleName{};   // the style sheet's name of its \sN style, such as "heading 1"
    int outlineLevel = -1;     // \outlinelevelN (0 to 8), in the paragraph or its style; -1: none
    int list = 0;              // \lsN: the list it is an item of; 0: none
    int listLevel = 0;         // \ilvlN: its level in that list

    friend bool operator==(const ParagraphFormat&, const ParagraphFormat&) = default;
};

struct TableCell;

// A paragraph of text, or a row of a table (\trowd ... \row), whose cells
// hold paragraphs of their own.
struct Paragraph {
    ParagraphFormat format{};
    std::vector<Inline> inlines{};
    int markHalfPoints = kDefaultHalfPoints; // the size at its end: an empty line's height
    std::vector<TableCell> cells{};          // a row's cells, left to right; a row has no inlines

    [[nodiscard]] bool isRow() const { return !cells.empty(); }

    friend bool operator==(const Paragraph&, const Paragraph&) = default;
};

// Distances in twips from the text's left margin: \trleft or the cell
// before's \cellx, to the cell's \cellx; `padding` (\trgaph) inside each
// side.
struct TableCell {
    int left = 0;
    int right = 0;
    int padding = 0;
    std::vector<Paragraph> paragraphs{};

    friend bool operator==(const TableCell&, const TableCell&) = default;
};

struct HelpTopic {
    std::vector<std::string> contextStrings; // '#' footnotes, in order
    std::string title;                       // '$'
    std::vector<std::string> keywords;       // 'K', split at ';'
    std::string browse;                      // '+', such as "main:010"
    std::vector<std::string> entryMacros;    // '!': run when the topic is shown, in order
    std::vector<Paragraph> paragraphs;
    std::vector<PictureResource> pictures; // what the pictures of its text show
};

} // namespace pathwise::helpsource
