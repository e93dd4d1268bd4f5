#pragma once

// A topic as the help authors' RTF source gives it: the footnotes that name
// it (context strings, title, keywords, browse sequence) and its text as
// paragraphs of inline pieces.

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
    std::string text{}; // text: UTF-8; picture: the file name as written
    TextStyle style{};
    Link link{};
    PicturePlace place = PicturePlace::character;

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
    Alignment alignment = Alignment::left;
    bool keepWithNext = false; // \keepn: at a topic's start, the part that does not scroll
    std::vector<int> tabStops; // \tx, from the left indent's margin

    friend bool operator==(const ParagraphFormat&, const ParagraphFormat&) = default;
};

struct Paragraph {
    ParagraphFormat format{};
    std::vector<Inline> inlines{};
    int markHalfPoints = kDefaultHalfPoints; // the size at its end: an empty line's height

    friend bool operator==(const Paragraph&, const Paragraph&) = default;
};

struct HelpTopic {
    std::vector<std::string> contextStrings; // '#' footnotes, in order
    std::string title;                       // '$'
    std::vector<std::string> keywords;       // 'K', split at ';'
    std::string browse;                      // '+', such as "main:010"
    std::vector<Paragraph> paragraphs;
};

} // namespace pathwise::helpsource
