// The control words the reader knows, as a table from the word to what it
// does. Words that no entry names are ignored.

#include "CharacterSet.h"
#include "SourceReader.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace pathwise::helpsource {

namespace {

// Distances beyond this many twips (22 inches) are held to it.
constexpr int kLongestTwips = 31680;
constexpr std::size_t kMostTabStops = 64;

bool on(const RtfToken& t) {
    return !t.hasParameter || t.parameter != 0;
}

int twips(const RtfToken& t) {
    return std::clamp(t.hasParameter ? t.parameter : 0, -kLongestTwips, kLongestTwips);
}

int parameterOr(const RtfToken& t, int otherwise) {
    return t.hasParameter ? t.parameter : otherwise;
}

int halfPoints(const RtfToken& t) {
    return t.hasParameter && t.parameter > 0 ? std::clamp(t.parameter, 2, 400) : kDefaultHalfPoints;
}

// The destinations whose text is not part of any topic.
constexpr std::array<std::string_view, 35> kSkippedDestinations{
    "info",
    "object",
    "header",
    "headerl",
    "headerr",
    "headerf",
    "footer",
    "footerl",
    "footerr",
    "footerf",
    "filetbl",
    "listtable",
    "listoverridetable",
    "revtbl",
    "rsidtbl",
    "generator",
    "xmlnstbl",
    "themedata",
    "colorschememapping",
    "latentstyles",
    "datastore",
    "nonshppict",
    "bkmkstart",
    "bkmkend",
    "xe",
    "tc",
    "annotation",
    "atnid",
    "atnauthor",
    "private",
    "userprops",
    "docvar",
    "ftnsep",
    "ftnsepc",
    "macpict",
};

// The destinations whose text is read, and the groups that only wrap one.
// These and the style sheet's entries of other kinds (\*\cs, \*\ds, \*\ts)
// are known after \*.
constexpr std::array<std::string_view, 10> kReadDestinations{
    "fonttbl", "colortbl", "stylesheet", "footnote", "field",
    "fldinst", "fldrslt",  "pict",       "shppict",  "listtext",
};

bool isSkippedDestination(std::string_view word) {
    return std::find(kSkippedDestinations.begin(), kSkippedDestinations.end(), word) !=
           kSkippedDestinations.end();
}

} // namespace

// The words of an embedded picture's group, which only it knows.
template <EmbeddedPicture::Format format>
void SourceReader::pictureFormat(SourceReader& r, const RtfToken&) {
    if (r.in(Destination::picture))
        r.picture_.setFormat(format);
}

template <void (EmbeddedPicture::*set)(int)>
void SourceReader::pictureValue(SourceReader& r, const RtfToken& t) {
    if (r.in(Destination::picture))
        (r.picture_.*set)(t.parameter);
}

bool SourceReader::isDestinationWord(std::string_view word) {
    return std::find(kReadDestinations.begin(), kReadDestinations.end(), word) !=
               kReadDestinations.end() ||
           word == "pntext" || word == "cs" || word == "ds" || word == "ts" ||
           isSkippedDestination(word);
}

SourceReader::WordHandler SourceReader::handlerOf(std::string_view word) {
    using R = SourceReader;
    using T = RtfToken;
    static const auto underline = [](R& r, const T& t) {
        r.state().chars.underline = on(t);
        if (!on(t))
            r.state().chars.doubleUnderline = false;
    };
    static const auto strike = [](R& r, const T& t) { r.state().chars.strike = on(t); };
    static const auto family = [](R& r, const T& t) {
        static const std::unordered_map<std::string_view, FontFamily> families{
            {"fnil", FontFamily::unknown},    {"froman", FontFamily::roman},
            {"fswiss", FontFamily::swiss},    {"fmodern", FontFamily::modern},
            {"fscript", FontFamily::script},  {"fdecor", FontFamily::decorative},
            {"ftech", FontFamily::technical},
        };
        if (r.state().destination == Destination::fontTable)
            r.tables_.setFamily(families.at(t.word));
    };
    static const auto text = [](R& r, std::string_view utf8) { r.textUtf8(utf8); };
    static const auto alignment = [](R& r, Alignment a) { r.state().paragraph.alignment = a; };
    static const auto otherStyle = [](R& r, const T& t) {
        if (r.in(Destination::styleSheet))
            r.styles_.setNumber(StyleSheet::Kind::other, t.parameter);
    };
    static const auto bodyOrFootnote = [](R& r, void (*inBody)(R&)) {
        if (r.inBody())
            inBody(r);
        else
            r.textUtf8(" ");
    };

    static const std::unordered_map<std::string_view, WordHandler> table{
        // ---- characters
        {"plain", [](R& r, const T&) { r.state().chars = CharFormat{}; }},
        {"b", [](R& r, const T& t) { r.state().chars.bold = on(t); }},
        {"i", [](R& r, const T& t) { r.state().chars.italic = on(t); }},
        {"ul", underline},
        {"ulw", underline},
        {"uld", underline},
        {"uldash", underline},
        {"ulwave", underline},
        {"ulth", underline},
        {"uldb",
         [](R& r, const T& t) {
             r.state().chars.doubleUnderline = on(t);
             if (on(t))
                 r.state().chars.underline = false;
         }},
        {"ulnone",
         [](R& r, const T&) {
             r.state().chars.underline = r.state().chars.doubleUnderline = false;
         }},
        {"strike", strike},
        {"striked", strike},
        {"v", [](R& r, const T& t) { r.state().chars.hidden = on(t); }},
        {"fs", [](R& r, const T& t) { r.state().chars.halfPoints = halfPoints(t); }},
        {"cf", [](R& r, const T& t) { r.state().chars.colour = t.parameter; }},
        {"f",
         [](R& r, const T& t) {
             if (r.state().destination == Destination::fontTable)
                 r.tables_.startFont(t.parameter);
             else
                 r.state().chars.font = t.parameter;
         }},
        {"deff", [](R& r, const T& t) { r.tables_.setDefaultFont(t.parameter); }},
        {"u",
         [](R& r, const T& t) {
             std::string utf8;
             AppendCodePoint(
                 utf8,
                 static_cast<std::uint32_t>(t.parameter < 0 ? t.parameter + 65536 : t.parameter),
                 r.encoding());
             r.textUtf8(utf8);
             r.unicodeSkipLeft_ = r.state().unicodeSkip;
         }},
        {"uc", [](R& r, const T& t) { r.state().unicodeSkip = std::clamp(t.parameter, 0, 16); }},
        {"emdash", [](R& r, const T&) { text(r, "\u2014"); }},
        {"endash", [](R& r, const T&) { text(r, "\u2013"); }},
        {"bullet", [](R& r, const T&) { text(r, "\u2022"); }},
        {"lquote", [](R& r, const T&) { text(r, "\u2018"); }},
        {"rquote", [](R& r, const T&) { text(r, "\u2019"); }},
        {"ldblquote", [](R& r, const T&) { text(r, "\u201C"); }},
        {"rdblquote", [](R& r, const T&) { text(r, "\u201D"); }},
        {"emspace", [](R& r, const T&) { text(r, " "); }},
        {"enspace", [](R& r, const T&) { text(r, " "); }},
        // ---- paragraphs
        {"par", [](R& r, const T&) { bodyOrFootnote(r, [](R& b) { b.endParagraph(true); }); }},
        {"pard",
         [](R& r, const T&) {
             r.state().paragraph = ParagraphFormat{};
             r.state().inTable = false;
         }},
        {"s",
         [](R& r, const T& t) {
             if (r.in(Destination::styleSheet))
                 r.styles_.setNumber(StyleSheet::Kind::paragraph, t.parameter);
             else if (r.inBody())
                 r.applyStyle(r.styles_.paragraphStyle(t.parameter), true);
         }},
        {"cs",
         [](R& r, const T& t) {
             if (r.in(Destination::styleSheet))
                 r.styles_.setNumber(StyleSheet::Kind::character, t.parameter);
             else if (r.inBody())
                 r.applyStyle(r.styles_.characterStyle(t.parameter), false);
         }},
        {"ds", otherStyle},
        {"ts", otherStyle},
        {"outlinelevel",
         [](R& r, const T& t) {
             const int level = parameterOr(t, 0);
             r.state().paragraph.outlineLevel = level >= 0 && level <= 8 ? level : -1;
         }},
        {"ls", [](R& r, const T& t) { r.state().paragraph.list = std::max(0, t.parameter); }},
        {"ilvl",
         [](R& r, const T& t) { r.state().paragraph.listLevel = std::clamp(t.parameter, 0, 8); }},
        {"sl", [](R& r, const T& t) { r.state().paragraph.lineSpacing = twips(t); }},
        {"li", [](R& r, const T& t) { r.state().paragraph.leftIndent = twips(t); }},
        {"fi", [](R& r, const T& t) { r.state().paragraph.firstIndent = twips(t); }},
        {"ri", [](R& r, const T& t) { r.state().paragraph.rightIndent = twips(t); }},
        {"sb", [](R& r, const T& t) { r.state().paragraph.spaceBefore = twips(t); }},
        {"sa", [](R& r, const T& t) { r.state().paragraph.spaceAfter = twips(t); }},
        {"ql", [](R& r, const T&) { alignment(r, Alignment::left); }},
        {"qc", [](R& r, const T&) { alignment(r, Alignment::centre); }},
        {"qr", [](R& r, const T&) { alignment(r, Alignment::right); }},
        {"qj", [](R& r, const T&) { alignment(r, Alignment::justified); }},
        {"keepn", [](R& r, const T& t) { r.state().paragraph.keepWithNext = on(t); }},
        {"tx",
         [](R& r, const T& t) {
             auto& stops = r.state().paragraph.tabStops;
             if (stops.size() < kMostTabStops)
                 stops.push_back(std::max(0, twips(t)));
         }},
        {"tab",
         [](R& r, const T&) {
             bodyOrFootnote(r, [](R& b) {
                 b.beforeStructure();
                 b.paragraph_.addTab(b.style());
             });
         }},
        {"line",
         [](R& r, const T&) {
             bodyOrFootnote(r, [](R& b) {
                 b.beforeStructure();
                 b.paragraph_.addLineBreak();
             });
         }},
        {"page",
         [](R& r, const T&) {
             if (!r.inBody())
                 return;
             r.endParagraph(false);
             r.endTopic();
         }},
        // ---- tables
        {"intbl", [](R& r, const T& t) { r.state().inTable = on(t); }},
        {"trowd", [](R& r, const T&) { r.table_.defineRow(); }},
        {"trleft", [](R& r, const T& t) { r.table_.setRowLeft(twips(t)); }},
        {"trgaph", [](R& r, const T& t) { r.table_.setGap(twips(t)); }},
        {"cellx", [](R& r, const T& t) { r.table_.addCellEdge(twips(t)); }},
        {"cell", [](R& r, const T&) { bodyOrFootnote(r, [](R& b) { b.endCell(); }); }},
        {"nestcell", [](R& r, const T&) { bodyOrFootnote(r, [](R& b) { b.endParagraph(true); }); }},
        {"row",
         [](R& r, const T&) {
             if (r.inBody())
                 r.endRow();
         }},
        // ---- fields
        {"field",
         [](R& r, const T&) {
             if (r.inBody())
                 r.startField();
             else
                 r.state().destination = Destination::skip;
         }},
        {"fldinst",
         [](R& r, const T&) {
             r.state().destination =
                 r.inBody() && r.field_ ? Destination::fieldInstruction : Destination::skip;
         }},
        {"fldrslt",
         [](R& r, const T&) {
             if (r.inBody())
                 r.startFieldResult();
         }},
        // ---- embedded pictures
        {"pict",
         [](R& r, const T&) {
             if (r.inBody() && !r.pictureDepth_)
                 r.startPicture();
             else
                 r.state().destination = Destination::skip;
         }},
        {"pngblip", pictureFormat<EmbeddedPicture::Format::png>},
        {"jpegblip", pictureFormat<EmbeddedPicture::Format::jpeg>},
        {"dibitmap", pictureFormat<EmbeddedPicture::Format::dib>},
        {"wbitmap", pictureFormat<EmbeddedPicture::Format::deviceBitmap>},
        {"wmetafile", pictureFormat<EmbeddedPicture::Format::metafile>},
        {"emfblip", pictureFormat<EmbeddedPicture::Format::metafile>},
        {"picw", pictureValue<&EmbeddedPicture::setWidth>},
        {"pich", pictureValue<&EmbeddedPicture::setHeight>},
        {"picwgoal", pictureValue<&EmbeddedPicture::setGoalWidth>},
        {"pichgoal", pictureValue<&EmbeddedPicture::setGoalHeight>},
        {"picscalex", pictureValue<&EmbeddedPicture::setScaleX>},
        {"picscaley", pictureValue<&EmbeddedPicture::setScaleY>},
        {"wbmbitspixel", pictureValue<&EmbeddedPicture::setBitsPerPixel>},
        {"wbmwidthbytes", pictureValue<&EmbeddedPicture::setWidthBytes>},
        {"bin",
         [](R& r, const T& t) {
             if (r.in(Destination::picture))
                 r.picture_.addBinary(t.data);
         }},
        // ---- the document's character set
        {"ansi", [](R& r, const T&) { r.tables_.setDocumentCodePage(1252); }},
        {"ansicpg", [](R& r, const T& t) { r.tables_.setDocumentCodePage(t.parameter); }},
        {"pc", [](R& r, const T&) { r.tables_.setDocumentCodePage(437); }},
        {"pca", [](R& r, const T&) { r.tables_.setDocumentCodePage(850); }},
        {"mac", [](R& r, const T&) { r.tables_.setDocumentCodePage(10000); }},
        {"fcharset",
         [](R& r, const T& t) {
             if (r.in(Destination::fontTable))
                 r.tables_.setCharset(t.parameter);
         }},
        {"cpg",
         [](R& r, const T& t) {
             if (r.in(Destination::fontTable))
                 r.tables_.setCodePage(t.parameter);
         }},
        // ---- destinations and their tables
        {"stylesheet",
         [](R& r, const T&) {
             r.state().destination = Destination::styleSheet;
             r.styles_.startEntry();
         }},
        {"shppict", [](R&, const T&) {}},
        {"listtext", [](R&, const T&) {}},
        {"pntext", [](R&, const T&) {}},
        {"fonttbl", [](R& r, const T&) { r.state().destination = Destination::fontTable; }},
        {"colortbl", [](R& r, const T&) { r.state().destination = Destination::colourTable; }},
        {"footnote",
         [](R& r, const T&) {
             if (r.inBody())
                 r.startFootnote();
             else
                 r.state().destination = Destination::skip;
         }},
        {"fnil", family},
        {"froman", family},
        {"fswiss", family},
        {"fmodern", family},
        {"fscript", family},
        {"fdecor", family},
        {"ftech", family},
        {"red",
         [](R& r, const T& t) {
             if (r.state().destination == Destination::colourTable)
                 r.tables_.setRed(t.parameter);
         }},
        {"green",
         [](R& r, const T& t) {
             if (r.state().destination == Destination::colourTable)
                 r.tables_.setGreen(t.parameter);
         }},
        {"blue",
         [](R& r, const T& t) {
             if (r.state().destination == Destination::colourTable)
                 r.tables_.setBlue(t.parameter);
         }},
    };
    if (const auto it = table.find(word); it != table.end())
        return it->second;
    if (isSkippedDestination(word))
        return [](R& r, const T&) { r.state().destination = Destination::skip; };
    return nullptr;
}

} // namespace pathwise::helpsource
