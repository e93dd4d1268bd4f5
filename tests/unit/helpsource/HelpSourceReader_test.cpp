// The reader of the help authors' RTF on small sources: each row a source
// and what a reader sees in it, written out one line a topic and a
// paragraph:
//   topic #ctx $Title K:one|two +seq
//   P[li=720 fi=-360 centre keepn] "text"b "Jump"->jump:ctx <tab> <pic:left:NAME>
// A text's suffix: b bold, i italic, u underlined, d double-underlined,
// s struck through, @N its size in half points when not 24, font=Name and
// colour=rrggbb when it has them.

#include "HelpSourceReader.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace pathwise::helpsource {
namespace {

std::string describe(const TextStyle& s) {
    std::string out;
    out += s.bold ? "b" : "";
    out += s.italic ? "i" : "";
    out += s.underline ? "u" : "";
    out += s.doubleUnderline ? "d" : "";
    out += s.strike ? "s" : "";
    if (s.halfPoints != kDefaultHalfPoints)
        out += "@" + std::to_string(s.halfPoints);
    if (!s.face.name.empty())
        out += " font=" + s.face.name;
    if (s.colour) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%02x%02x%02x", s.colour->red, s.colour->green,
                      s.colour->blue);
        out += std::string(" colour=") + hex;
    }
    return out;
}

std::string describe(const Link& link) {
    if (link.kind == Link::Kind::none)
        return {};
    static const char* const kinds[] = {"", "jump", "popup", "macro"};
    std::string out = std::string("->") + kinds[static_cast<int>(link.kind)] + ":" + link.target;
    if (!link.window.empty())
        out += ">" + link.window;
    if (!link.file.empty())
        out += "@" + link.file;
    if (link.look != Link::Look::standard)
        out += link.look == Link::Look::plain ? "(plain)" : "(no colour)";
    return out;
}

std::string describe(const Inline& piece) {
    static const char* const places[] = {"char", "left", "right"};
    switch (piece.kind) {
    case Inline::Kind::text:
        return "\"" + piece.text + "\"" + describe(piece.style) + describe(piece.link);
    case Inline::Kind::tab:
        return "<tab>";
    case Inline::Kind::lineBreak:
        return "<line>";
    case Inline::Kind::picture:
        return std::string("<pic:") + places[static_cast<int>(piece.place)] + ":" + piece.text +
               ">" + describe(piece.link);
    }
    return {};
}

std::string describe(const ParagraphFormat& f) {
    std::string out;
    const auto add = [&](const std::string& part) { out += (out.empty() ? "" : " ") + part; };
    if (f.leftIndent != 0)
        add("li=" + std::to_string(f.leftIndent));
    if (f.firstIndent != 0)
        add("fi=" + std::to_string(f.firstIndent));
    if (f.alignment == Alignment::centre)
        add("centre");
    if (f.keepWithNext)
        add("keepn");
    for (int stop : f.tabStops)
        add("tx=" + std::to_string(stop));
    return out.empty() ? "" : "[" + out + "]";
}

std::string describe(const std::vector<HelpTopic>& topics) {
    std::string out;
    for (const HelpTopic& topic : topics) {
        out += "topic";
        for (const auto& context : topic.contextStrings)
            out += " #" + context;
        if (!topic.title.empty())
            out += " $" + topic.title;
        if (!topic.keywords.empty()) {
            out += " K:";
            for (std::size_t k = 0; k < topic.keywords.size(); ++k)
                out += (k ? "|" : "") + topic.keywords[k];
        }
        if (!topic.browse.empty())
            out += " +" + topic.browse;
        out += "\n";
        for (const Paragraph& paragraph : topic.paragraphs) {
            out += "P" + describe(paragraph.format);
            for (const Inline& piece : paragraph.inlines)
                out += " " + describe(piece);
            out += "\n";
        }
    }
    return out;
}

struct Case {
    const char* name;
    const char* rtf;
    const char* seen;
};

class ReaderCase : public ::testing::TestWithParam<Case> {};

TEST_P(ReaderCase, ReadsAsWritten) {
    EXPECT_EQ(describe(ReadHelpSource(GetParam().rtf)), GetParam().seen);
}

const Case kCases[] = {
    {"EachFootnoteKind",
     R"({\rtf1 #{\footnote top1}${\footnote The Oven}K{\footnote ovens; baking ;}+{\footnote main:010}Text\par})",
     "topic #top1 $The Oven K:ovens|baking +main:010\nP \"Text\"\n"},
    {"FootnoteMarksRepeatedInsideTheFootnote",
     R"({\rtf1 {\super #}{\footnote {\super #} top2}{\super $}{\footnote {\super $} Title two}{\super K}{\footnote K Keyword}Body\par})",
     "topic #top2 $Title two K:Keyword\nP \"Body\"\n"},
    {"SeveralContextStringsAndAnEmptyBrowseCode",
     R"({\rtf1 #{\footnote a}#{\footnote b}+{\footnote }x\par})", "topic #a #b +auto\nP \"x\"\n"},
    {"NestedGroupsKeepTheirOwnFormatting", R"({\rtf1 {\b bold {\i both} bold}plain\par})",
     "topic\nP \"bold \"b \"both\"bi \" bold\"b \"plain\"\n"},
    {"EscapedCharacters", R"({\rtf1 caf\'e9 \{x\} back\\slash na\u239?ve\~end\par})",
     "topic\nP \"café {x} back\\slash naïve\u00A0end\"\n"},
    {"UnicodeWithoutAStandIn", R"({\rtf1 \uc0\u8212 dash\par})", "topic\nP \"—dash\"\n"},
    {"AJumpAtTheEndOfAParagraph", R"({\rtf1 See {\uldb Ovens}{\v top_ovens}\par})",
     "topic\nP \"See \" \"Ovens\"d->jump:top_ovens\n"},
    {"StruckThroughTextIsAJumpToo", R"({\rtf1 {\strike Rack ovens}{\v top_rack} here\par})",
     "topic\nP \"Rack ovens\"s->jump:top_rack \" here\"\n"},
    {"UnderlinedTextIsAPopup", R"({\rtf1 A {\ul proof}{\v gl_proof}.\par})",
     "topic\nP \"A \" \"proof\"u->popup:gl_proof \".\"\n"},
    {"AHotSpotOverSeveralStylesOfOneKind",
     R"({\rtf1 {\uldb Bulk }{\uldb\b fermentation}{\v top_bulk}\par})",
     "topic\nP \"Bulk \"d->jump:top_bulk \"fermentation\"bd->jump:top_bulk\n"},
    {"HiddenTextWithoutAHotSpotIsDropped", R"({\rtf1 Plain{\v hidden}text\par})",
     "topic\nP \"Plaintext\"\n"},
    {"TheTargetsWindowFileAndLook",
     R"({\rtf1 {\uldb a}{\v one>second}{\uldb b}{\v two@OTHER.HLP}{\uldb c}{\v %three}{\ul d}{\v *four}\par})",
     "topic\nP \"a\"d->jump:one>second \"b\"d->jump:two@OTHER.HLP \"c\"d->jump:three(plain) "
     "\"d\"u->popup:four(no colour)\n"},
    {"AMacroHotSpot", R"({\rtf1 {\uldb Go back}{\v !Back()}\par})",
     "topic\nP \"Go back\"d->macro:Back()\n"},
    {"AnUnknownDestinationIsSkipped",
     R"({\rtf1 A{\*\unknownthing secret {\b more}}B{\*\footnote X}C\par})", "topic\nP \"ABC\"\n"},
    {"TheDestinationsWithoutTextAreSkipped",
     R"({\rtf1{\stylesheet{\s0 Normal;}}{\info{\title Not text}}{\pict\wmetafile8 0123}Text\par})",
     "topic\nP \"Text\"\n"},
    {"AnUnknownWordIsIgnoredItsGroupRead", R"({\rtf1 {\madeup7 kept}\par})", "topic\nP \"kept\"\n"},
    {"AMissingClosingBrace", R"({\rtf1 #{\footnote top1}{\b Title\par Text)",
     "topic #top1\nP \"Title\"b\nP \"Text\"b\n"},
    {"AClosingBraceTooMany", R"({\rtf1 A}}}B\par)", "topic\nP \"AB\"\n"},
    {"PageSeparatesTopicsAndTheEmptyRestIsNone",
     R"({\rtf1 #{\footnote one}First\par\page #{\footnote two}Second\par\page\par})",
     "topic #one\nP \"First\"\ntopic #two\nP \"Second\"\n"},
    {"FontAndColourTables",
     R"({\rtf1\deff0{\fonttbl{\f0\froman Times New Roman;}{\f1\fswiss Arial;}}{\colortbl;\red255\green0\blue0;}\f1\fs28\cf1 Red\plain  Plain\par})",
     "topic\nP \"Red\"@28 font=Arial colour=ff0000 \" Plain\" font=Times New Roman\n"},
    {"ParagraphFormats",
     R"({\rtf1 \pard\li720\fi-360\qc\keepn Title\par\pard\tx1440 Body\tab more\line next\par})",
     "topic\nP[li=720 fi=-360 centre keepn] \"Title\"\nP[tx=1440] \"Body\" <tab> \"more\" <line> "
     "\"next\"\n"},
    {"PicturesByReference", R"({\rtf1 \{bmc oven.png\}\{bml LEFT.BMP\}\{bmrt r.gif;r2.gif\}\par})",
     "topic\nP <pic:char:oven.png> <pic:left:LEFT.BMP> <pic:right:r.gif>\n"},
    {"APictureAsAHotSpot", R"({\rtf1 {\uldb \{bmc oven.png\}}{\v top_oven}\par})",
     "topic\nP <pic:char:oven.png>->jump:top_oven\n"},
    {"AnUnfinishedPictureReferenceIsText", R"({\rtf1 \{bmc oven.png\par})",
     "topic\nP \"{bmc oven.png\"\n"},
    {"BinaryDataIsSkipped", R"({\rtf1 A\bin3 {}}B\par})", "topic\nP \"AB\"\n"},
    {"ABackslashLineEndEndsAParagraph", "{\\rtf1 One\\\nTwo\\par}",
     "topic\nP \"One\"\nP \"Two\"\n"},
};

INSTANTIATE_TEST_SUITE_P(Sources, ReaderCase, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HelpSourceReaderTest, DeepNestingAndNoiseEndWithoutHarm) {
    std::string deep(100000, '{');
    deep += "text";
    EXPECT_EQ(describe(ReadHelpSource(deep)), "topic\nP \"text\"\n");
    EXPECT_TRUE(ReadHelpSource("\\").empty());
    EXPECT_TRUE(ReadHelpSource("\\'4").empty());
    EXPECT_TRUE(ReadHelpSource("{\\fs99999999999999999999 }").empty());
}

} // namespace
} // namespace pathwise::helpsource
