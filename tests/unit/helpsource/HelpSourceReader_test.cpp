// The reader of the help authors' RTF on small sources: each row a source
// and what a reader sees in it, written out one line a topic and a
// paragraph:
//   topic #ctx $Title K:one|two +seq !Macro()|Other()
//   P[li=720 fi=-360 centre keepn] "text"b "Jump"->jump:ctx <tab> <pic:left:NAME>
//   P[style="heading 1" outline=0 list=1.0 sl=-240] ...
//   R 0-2000: "cell one" ...| 2000-5000: "cell two"
// and the topic's pictures, one line each:
//   picture 1: png 32x16px goal=480x240 (a file by reference: "file")
// A text's suffix: b bold, i italic, u underlined, d double-underlined,
// s struck through, @N its size in half points when not 24, font=Name and
// colour=rrggbb when it has them.

#include "HelpSourceReader.h"
#include "PictureSize.h"
#include "TopicTextIndex.h"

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
    if (f.alignment == Alignment::right)
        add("right");
    if (f.alignment == Alignment::justified)
        add("justified");
    if (f.spaceBefore != 0)
        add("sb=" + std::to_string(f.spaceBefore));
    if (f.spaceAfter != 0)
        add("sa=" + std::to_string(f.spaceAfter));
    if (f.lineSpacing != 0)
        add("sl=" + std::to_string(f.lineSpacing));
    if (f.keepWithNext)
        add("keepn");
    if (!f.styleName.empty())
        add("style=\"" + f.styleName + "\"");
    if (f.outlineLevel >= 0)
        add("outline=" + std::to_string(f.outlineLevel));
    if (f.list != 0)
        add("list=" + std::to_string(f.list) + "." + std::to_string(f.listLevel));
    for (int stop : f.tabStops)
        add("tx=" + std::to_string(stop));
    return out.empty() ? "" : "[" + out + "]";
}

std::string describe(const Paragraph& paragraph) {
    std::string out = paragraph.isRow() ? "R" : "P" + describe(paragraph.format);
    for (const Inline& piece : paragraph.inlines)
        out += " " + describe(piece);
    for (std::size_t c = 0; c < paragraph.cells.size(); ++c) {
        const TableCell& cell = paragraph.cells[c];
        out += std::string(c > 0 ? " |" : "") + " " + std::to_string(cell.left) + "-" +
               std::to_string(cell.right) + ":";
        for (const Paragraph& inCell : cell.paragraphs)
            for (const Inline& piece : inCell.inlines)
                out += " " + describe(piece);
    }
    return out + "\n";
}

std::string describe(const PictureResource& picture) {
    static const char* const kinds[] = {"file", "png", "jpeg", "bitmap", "metafile"};
    std::string out = picture.name + ": " + kinds[static_cast<int>(picture.kind)];
    if (const auto size = ReadPictureSize(picture.bytes))
        out += " " + std::to_string(size->width) + "x" + std::to_string(size->height) + "px";
    if (picture.width != 0 || picture.height != 0)
        out += " goal=" + std::to_string(picture.width) + "x" + std::to_string(picture.height);
    return out + "\n";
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
        for (std::size_t m = 0; m < topic.entryMacros.size(); ++m)
            out += (m ? "|" : " !") + topic.entryMacros[m];
        out += "\n";
        for (const Paragraph& paragraph : topic.paragraphs)
            out += describe(paragraph);
        for (const PictureResource& picture : topic.pictures)
            out += describe(picture);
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
     R"({\rtf1{\stylesheet{\s0 Normal;}}{\info{\title Not text}}{\header Page head\par}{\footer Foot\par}{\*\generator Writer;}{\nonshppict{\pict\wmetafile8 0123}}Text\par})",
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
    {"PicturesByReference",
     R"({\rtf1 \{bmc oven.png\}\{bml LEFT.BMP\}\{bmrt r.gif;r2.gif\}\{bmct oven.png\}\par})",
     "topic\nP <pic:char:oven.png> <pic:left:LEFT.BMP> <pic:right:r.gif> <pic:char:oven.png>\n"
     "oven.png: file\nLEFT.BMP: file\nr.gif: file\n"},
    {"APictureAsAHotSpot", R"({\rtf1 {\uldb \{bmc oven.png\}}{\v top_oven}\par})",
     "topic\nP <pic:char:oven.png>->jump:top_oven\noven.png: file\n"},
    {"AnUnfinishedPictureReferenceIsText", R"({\rtf1 \{bmc oven.png\par})",
     "topic\nP \"{bmc oven.png\"\n"},
    {"BinaryDataIsSkipped", R"({\rtf1 A\bin3 {}}B\par})", "topic\nP \"AB\"\n"},
    {"EntryMacroFootnotes",
     R"({\rtf1 #{\footnote a}!{\footnote ! CloseWindow(`pop'); SetPopupColor(1,2,3)}!{\footnote ! About()}x\par})",
     "topic #a !CloseWindow(`pop')|SetPopupColor(1,2,3)|About()\nP \"x\"\n"},
    {"CharactersInTheFontsCodePage",
     R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss\fcharset0 Arial;}{\f1\fswiss\fcharset238 Arial CE;}{\f2\fswiss\fcharset204 Arial Cyr;}{\f3\froman\fcharset2 Symbol;}{\f4\fmodern\fcharset255 Terminal;}}caf\'e9 {\f1 \'e8ist\'fd} {\f2 \'c4\'e0} {\f3 \'61\'b3\'b7\u-3913?} {\f4 \'c9\'cd}\par})",
     "topic\nP \"café \" font=Arial \"čistý\" font=Arial CE \" \" font=Arial \"Да\" font=Arial Cyr "
     "\" \" font=Arial \"α≥••\" font=Symbol \" \" font=Arial \"╔═\" font=Terminal\n"},
    {"TheDocumentsCodePageAndUnicode",
     R"({\rtf1\ansi\ansicpg1251\uc1 \'c4\'e0 \u8364?5 \u-4064? {\uc2\u8212\'97\'97}end\par})",
     "topic\nP \"Да €5 \uF020 —end\"\n"},
    {"StylesFromTheStyleSheet",
     R"({\rtf1{\stylesheet{\ql\fs20 Normal;}{\s1\sb240\sa60\keepn\outlinelevel0\b\fs32 heading 1;}{\s2\li360\i\fs28\sbasedon1 heading 2;}{\*\cs10 \additive Default Paragraph Font;}{\*\cs15 \additive\b\ul Strong link;}}\pard\plain\s1 Title\par\pard\plain\s2\sl-300\qr Sub\par\pard\plain Plain {\cs15 strong}\par})",
     "topic\nP[sb=240 sa=60 keepn style=\"heading 1\" outline=0] \"Title\"b@32\n"
     "P[li=360 right sl=-300 style=\"heading 2\"] \"Sub\"i@28\n"
     "P \"Plain \" \"strong\"bu\n"},
    {"ListTextShownOnce",
     R"({\rtf1{\fonttbl{\f3\froman\fcharset2 Symbol;}}{\*\listtable{\list\listtemplateid1{\listlevel\levelnfc23{\leveltext\'01\u-3913 ?;}{\levelnumbers;}\f3\fi-360\li720}\listid7}}{\*\listoverridetable{\listoverride\listid7\ls1}}{\listtext\pard\plain\f3 \u-3913?\tab}\pard\fi-360\li720\ls1\ilvl0 Flour\par{\pntext\f3\'b7\tab}{\*\pn\pnlvlblt\pnf3{\pntxtb\'b7}}\pard\fi-360\li720\ls1\ilvl1 Water\par})",
     "topic\nP[li=720 fi=-360 list=1.0] \"•\" font=Symbol <tab> \"Flour\"\n"
     "P[li=720 fi=-360 list=1.1] \"•\" font=Symbol <tab> \"Water\"\n"},
    {"TableRowsOfCells",
     R"({\rtf1\trowd\trgaph108\trleft-108\cellx2000\cellx5000\pard\intbl Flour\cell\pard\intbl 500\par g\cell\row\pard\intbl Salt\cell 10 g\cell\trowd\trgaph108\trleft-108\cellx2000\cellx5000\row\pard After\par})",
     "topic\nR -108-2000: \"Flour\" | 2000-5000: \"500\" \"g\"\n"
     "R -108-2000: \"Salt\" | 2000-5000: \"10 g\"\nP \"After\"\n"},
    {"FieldsShowTheirResultAndHyperlinksJump",
     R"({\rtf1 {\field{\*\fldinst {HYPERLINK \\l "HID_FILE_OPEN"}}{\fldrslt {\ul Open}}} {\field{\*\fldinst HYPERLINK "gl_crumb>note"}{\fldrslt crumb}} {\field{\*\fldinst HYPERLINK "http://example.org/"}{\fldrslt web}} {\field{\*\fldinst PAGE}{\fldrslt 3}}\par})",
     "topic\nP \"Open\"u->jump:HID_FILE_OPEN \" \" \"crumb\"->jump:gl_crumb>note \" web 3\"\n"},
    {"EmbeddedPictures",
     R"({\rtf1 A{\*\shppict{\pict{\*\picprop}\picw2\pich2\picwgoal480\pichgoal240\pngblip 89504e470d0a1a0a0000000d49484452
00000002000000020802000000fdd49a73}}{\nonshppict{\pict\wmetafile8 0100}}B{\pict\dibitmap0\picw2\pich2 280000000200000002000000010018000000000010000000000000000000000000000000000000000000ff0000ff00000000ff0000ff0000}{\pict\wbitmap0\picw8\pich2\wbmbitspixel1\wbmplanes1\wbmwidthbytes2 f0000f00}{\pict\wmetafile8\picw2540\pich1270 0100}{\pict\picscalex50\picscaley50\jpegblip\bin4 ABCD}\par})",
     "topic\nP \"A\" <pic:char:picture 1> \"B\" <pic:char:picture 2> <pic:char:picture 3> "
     "<pic:char:picture 4> <pic:char:picture 5>\n"
     "picture 1: png 2x2px goal=480x240\npicture 2: bitmap 2x2px\npicture 3: bitmap 8x2px\n"
     "picture 4: metafile goal=1440x720\npicture 5: jpeg\n"},
    {"ABackslashLineEndEndsAParagraph", "{\\rtf1 One\\\nTwo\\par}",
     "topic\nP \"One\"\nP \"Two\"\n"},
};

INSTANTIATE_TEST_SUITE_P(Sources, ReaderCase, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A topic as a word processor saves it: tables of fonts, colours, styles and
// lists, document information, a heading, a bulleted list, a table, a
// hyperlink field, an embedded PNG (with the metafile written for older
// readers) and DIB, and characters in three encodings.
constexpr const char* kWordTopic = R"({\rtf1\ansi\ansicpg1252\uc1 \deff0\deflang1033
{\fonttbl{\f0\froman\fcharset0\fprq2{\*\panose 02020603050405020304}Times New Roman;}
{\f1\fswiss\fcharset0\fprq2{\*\panose 020b0604020202020204}Arial;}
{\f2\fswiss\fcharset238\fprq2 Arial CE;}{\f3\froman\fcharset2\fprq2 Symbol;}}
{\colortbl;\red0\green0\blue0;\red0\green0\blue255;}
{\stylesheet{\widctlpar\adjustright \fs20\cgrid \snext0 Normal;}
{\s1\sb240\sa60\keepn\widctlpar\adjustright\outlinelevel0 \b\f1\fs28\kerning28\cgrid \sbasedon0 \snext0 heading 1;}
{\*\cs10 \additive Default Paragraph Font;}{\*\cs15 \additive \ul\cf2 \sbasedon10 Hyperlink;}}
{\*\listtable{\list\listtemplateid67698689\listsimple{\listlevel\levelnfc23\levelnfcn23\leveljc0\levelfollow0\levelstartat1\levelspace0\levelindent0{\leveltext\'01\u-3913 ?;}{\levelnumbers;}\f3\fbias0 \fi-360\li360\jclisttab\tx360 }{\listname ;}\listid1530341826}}
{\*\listoverridetable{\listoverride\listid1530341826\listoverridecount0\ls1}}
{\info{\title Baking guide}{\author A. Baker}{\operator A. Baker}{\version2}}
\widowctrl\ftnbj\aenddoc\formshade\viewkind4\viewscale100 \fet0\sectd \linex0\endnhere\sectdefaultcl
{\header \pard\plain \s0\qr Running head\par}
\pard\plain \s1\sb240\sa60\keepn\widctlpar\outlinelevel0\adjustright \b\f1\fs28\kerning28\cgrid {\cs15\super #{\footnote \pard\plain \s0\fs20 {\cs15\super #} HID_BREAD}}{\cs15\super ${\footnote \pard\plain \s0\fs20 {\cs15\super $} Bread}} Bread
\par \pard\plain \widctlpar\adjustright \fs20\cgrid Caf\'e9 prices in \u8364?, from {\f2 \'e8ist\'fd} flour:
\par {\listtext\pard\plain\f3\fs20\cgrid \loch\af3\hich\af3\dbch\af0\u-3913?\tab}\pard\plain \fi-360\li360\widctlpar\jclisttab\tx360{\*\pn \pnlvlblt\ilvl0\ls1\pnrnot0\pnf3\pnindent360\pnhang{\pntxtb \'b7}}\ls1\adjustright \fs20\cgrid Knead
\par \trowd \trgaph108\trleft-108\trbrdrt\brdrs\brdrw10 \clvertalt\cltxlrtb \cellx2000\clvertalt\cltxlrtb \cellx5000\pard\plain \widctlpar\intbl\adjustright \fs20\cgrid Rye\cell 30 {\b min}\cell \pard \widctlpar\intbl\adjustright {\row }
\pard\plain \widctlpar\adjustright \fs20\cgrid See {\field{\*\fldinst {\cs15  HYPERLINK \\l "HID_FILE_OPEN" }}{\fldrslt {\cs15\ul\cf2 Opening a file}}}.
\par {\*\shppict{\pict{\*\picprop\shplid1025{\sp{\sn shapeType}{\sv 75}}}\picscalex100\picscaley100\piccropl0\piccropr0\picw53\pich53\picwgoal30\pichgoal30\pngblip\bliptag255{\*\blipuid 0123456789abcdef0123456789abcdef}
89504e470d0a1a0a0000000d4948445200000002000000020802000000fdd49a730000001049444154789c63f8cfc000440c100a001fee03fd8b5f14d40000000049454e44ae426082}}{\nonshppict{\pict\picscalex100\picscaley100\picw53\pich53\picwgoal30\pichgoal30\wmetafile8\bliptag255 010009000003}}
{\pict\picw2\pich2\picwgoal30\pichgoal30\dibitmap0 280000000200000002000000010018000000000010000000000000000000000000000000000000000000ff0000ff00000000ff0000ff0000}
\par }
)";

TEST(HelpSourceReaderTest, ATopicAsAWordProcessorSavesIt) {
    EXPECT_EQ(
        describe(ReadHelpSource(kWordTopic)),
        "topic #HID_BREAD $Bread\n"
        "P[sb=240 sa=60 keepn style=\"heading 1\" outline=0] \" Bread\"b@28 font=Arial\n"
        "P \"Café prices in €, from \"@20 font=Times New Roman \"čistý\"@20 font=Arial CE "
        "\" flour:\"@20 font=Times New Roman\n"
        "P[li=360 fi=-360 list=1.0 tx=360] \"•\"@20 font=Symbol <tab> \"Knead\"@20 font=Times "
        "New Roman\n"
        "R -108-2000: \"Rye\"@20 font=Times New Roman | 2000-5000: \"30 \"@20 font=Times New "
        "Roman \"min\"b@20 font=Times New Roman\n"
        "P \"See \"@20 font=Times New Roman \"Opening a file\"u@20 font=Times New Roman "
        "colour=0000ff->jump:HID_FILE_OPEN \".\"@20 font=Times New Roman\n"
        "P <pic:char:picture 1> <pic:char:picture 2>\n"
        "picture 1: png 2x2px goal=30x30\npicture 2: bitmap 2x2px goal=30x30\n");
}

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
