// The layout of a topic's text, measured by the recording paint context: a
// character of a 10-point text is 8 pixels wide, its line 16 pixels high with
// the base line 12 pixels down. Each case is written as the pieces' lines:
//   x y "text" (font) ->link      or      x y picture KEY WxH
//   x y frame "note" WxH          or      x y rule WxH      or      x y area WxH

#include "HelpSourceReader.h"
#include "TopicLayout.h"
#include "window/RecordingPaintContext.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace pathwise::winhelp {
namespace {

using Lines = std::vector<std::string>;

// The source's first topic, in 10-point Arial unless it sets another font.
TopicLayout layOut(const std::string& body, int width, const TopicPage& page = {}) {
    const auto topics = helpsource::ReadHelpSource(
        "{\\rtf1\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\fs20 " + body + "}");
    window::RecordingPaintContext measure;
    TopicLayout layout = LayOutParagraphs(topics.at(0).paragraphs, width, measure, page, {});
    EXPECT_EQ(measure.font(), window::TextFont{});
    return layout;
}

Lines pieces(const TopicLayout& layout) {
    Lines out;
    for (const LaidPiece& piece : layout.pieces) {
        std::string line = std::to_string(piece.box.left) + " " + std::to_string(piece.box.top);
        const std::string size =
            std::to_string(piece.box.width()) + "x" + std::to_string(piece.box.height());
        if (piece.kind == LaidPiece::Kind::picture)
            line += " picture " + piece.text + " " + size;
        else if (piece.kind == LaidPiece::Kind::frame)
            line += " frame \"" + piece.text + "\" " + size;
        else if (piece.kind == LaidPiece::Kind::rule)
            line += " rule " + size;
        else if (piece.kind == LaidPiece::Kind::area)
            line += " area " + size;
        else
            line += " \"" + piece.text + "\" (" + window::formatTextFont(piece.font) + ")";
        if (piece.link >= 0)
            line += " ->" + layout.links[static_cast<std::size_t>(piece.link)].target;
        out.push_back(line);
    }
    return out;
}

TEST(TopicLayoutTest, LinesBreakAtSpacesAndALookIsOnePiece) {
    const TopicLayout layout = layOut("Deck ovens bake {\\b bread} on stone\\par", 12 * 8);
    EXPECT_EQ(pieces(layout),
              (Lines{"0 0 \"Deck ovens\" (sans-20)", "0 16 \"bake \" (sans-20)",
                     "40 16 \"bread\" (sans-20-bold)", "0 32 \"on stone\" (sans-20)"}));
    EXPECT_EQ(layout.height, 48);
}

TEST(TopicLayoutTest, AHotSpotIsOnePieceWithItsLinkFoundByItsBox) {
    const TopicLayout layout = layOut("See {\\uldb Rack ovens}{\\v top_rack}.\\par", 400);
    EXPECT_EQ(pieces(layout),
              (Lines{"0 0 \"See \" (sans-20)", "32 0 \"Rack ovens\" (sans-20-underline) ->top_rack",
                     "112 0 \".\" (sans-20)"}));
    ASSERT_TRUE(layout.linkAt({40, 8}));
    EXPECT_EQ(layout.linkAt({40, 8})->target, "top_rack");
    EXPECT_FALSE(layout.linkAt({20, 8}));
    EXPECT_FALSE(layout.linkAt({40, 20}));
}

TEST(TopicLayoutTest, APopupIsDottedAndAHangingIndentTabsToTheIndent) {
    const TopicLayout layout =
        layOut("\\li360\\fi-360 1.\\tab A {\\ul proof}{\\v gl_proof}\\par", 400);
    EXPECT_EQ(pieces(layout), (Lines{"0 0 \"1.\" (sans-20)", "24 0 \"A \" (sans-20)",
                                     "40 0 \"proof\" (sans-20-dotted) ->gl_proof"}));
}

TEST(TopicLayoutTest, SpacingCentringAndEmptyParagraphs) {
    const TopicLayout layout = layOut("\\qc\\sb150 Title\\par\\pard\\par Body\\par", 200);
    // 10 pixels before; "Title" (40 wide) centred in 200; an empty line of 16.
    EXPECT_EQ(pieces(layout), (Lines{"80 10 \"Title\" (sans-20)", "0 42 \"Body\" (sans-20)"}));
    EXPECT_EQ(layout.height, 58);
}

TEST(TopicLayoutTest, PicturesStandOnTheBaseLineOrAtAMargin) {
    TopicPage page;
    page.pictures["oven.png"] = PagePicture{"/p/oven.png", {20, 30}};
    page.pictures["left.png"] = PagePicture{"/p/left.png", {40, 40}};
    const TopicLayout layout = layOut(
        "An \\{bmc oven.png\\} oven\\par\\{bml left.png\\}Beside it\\par \\{bmc gone.png\\}\\par",
        400, page);
    EXPECT_EQ(pieces(layout), (Lines{
                                  "0 18 \"An \" (sans-20)",
                                  "24 0 picture /p/oven.png 20x30",
                                  "44 18 \" oven\" (sans-20)",
                                  "0 34 picture /p/left.png 40x40",
                                  "46 34 \"Beside it\" (sans-20)",
                                  // a missing picture's name framed, four points smaller
                                  "46 50 frame \"gone.png\" 48x14",
                              }));
}

// A segmented hypergraphic's hot spots follow its picture, where it stands:
// a visible one framed, an invisible one an area; a click inside one finds
// its link, a click beside them the picture's own (none).
TEST(TopicLayoutTest, APicturesHotSpotsStandOnItAndAnswerClicks) {
    using helpsource::Link;
    TopicPage page;
    page.pictures["map.shg"] =
        PagePicture{"/p/map.shg",
                    {60, 40},
                    {},
                    {{{0, 0, 30, 20},
                      {.kind = Link::Kind::jump, .target = "ovens", .window = {}, .file = {}},
                      true},
                     {{30, 20, 60, 40},
                      {.kind = Link::Kind::macro, .target = "Exit()", .window = {}, .file = {}},
                      false}}};
    const TopicLayout layout =
        layOut("Map \\{bmc map.shg\\}\\par\\{bmr map.shg\\}Beside\\par", 400, page);
    EXPECT_EQ(pieces(layout), (Lines{
                                  "0 28 \"Map \" (sans-20)",
                                  "32 0 picture /p/map.shg 60x40",
                                  "32 0 frame \"\" 30x20 ->ovens",
                                  "62 20 area 30x20 ->Exit()",
                                  "340 44 picture /p/map.shg 60x40",
                                  "340 44 frame \"\" 30x20 ->ovens",
                                  "370 64 area 30x20 ->Exit()",
                                  "0 44 \"Beside\" (sans-20)",
                              }));
    ASSERT_TRUE(layout.linkAt({40, 10}));
    EXPECT_EQ(layout.linkAt({40, 10})->target, "ovens");
    ASSERT_TRUE(layout.linkAt({91, 39}));
    EXPECT_EQ(layout.linkAt({91, 39})->kind, Link::Kind::macro);
    EXPECT_FALSE(layout.linkAt({80, 5}));
    ASSERT_TRUE(layout.linkAt({375, 70}));
    EXPECT_EQ(layout.linkAt({375, 70})->target, "Exit()");
}

TEST(TopicLayoutTest, AMetafileIsAFramedBoxOfItsSizeAndLinesKeepTheirSpacing) {
    TopicPage page;
    page.pictures["picture 1"] = PagePicture{{}, {96, 48}, "metafile"};
    const TopicLayout layout = layOut(
        "{\\pict\\wmetafile8\\picwgoal1440\\pichgoal720 0100}\\par\\sl-480 Tall\\par", 400, page);
    EXPECT_EQ(pieces(layout), (Lines{"0 0 frame \"metafile\" 96x48", "0 48 \"Tall\" (sans-20)"}));
    EXPECT_EQ(layout.height, 48 + 32);
}

// Cells at their edges (twips / 15) less the row's left edge, padded by
// \trgaph; rules above, below and at every edge; the row as high as its
// highest cell and a jump in a cell still a jump.
TEST(TopicLayoutTest, ATableRowIsAGridOfCells) {
    const TopicLayout layout =
        layOut("\\trowd\\trgaph90\\trleft-90\\cellx1410\\cellx2910"
               "\\pard\\intbl Rye flour mix\\cell {\\uldb Salt}{\\v gl_salt}\\cell\\row"
               "\\pard After\\par",
               400);
    EXPECT_EQ(pieces(layout), (Lines{
                                  "6 3 \"Rye flour\" (sans-20)",
                                  "6 19 \"mix\" (sans-20)",
                                  "106 3 \"Salt\" (sans-20-underline) ->gl_salt",
                                  "0 0 rule 201x1",
                                  "0 37 rule 201x1",
                                  "0 0 rule 1x38",
                                  "100 0 rule 1x38",
                                  "200 0 rule 1x38",
                                  "0 38 \"After\" (sans-20)",
                              }));
    EXPECT_EQ(layout.linkAt({110, 8})->target, "gl_salt");
}

} // namespace
} // namespace pathwise::winhelp
