// What the Help Topics panes list: the contents file as a tree whose books
// open and close, and the keywords of the sources once each, sorted without
// regard to case, with the typed text selecting the first that it begins.

#include "ContentsTree.h"
#include "KeywordIndex.h"
#include "TempDir.h"
#include "TextFiles.h"

#include <gtest/gtest.h>

namespace pathwise::winhelp {
namespace {

using Lines = std::vector<std::string>;

Lines textsOf(const ContentsTree& tree) {
    Lines texts;
    for (const ContentsRow& row : tree.rows())
        texts.push_back(row.text);
    return texts;
}

TEST(ContentsTreeTest, BooksStartClosedAndOpenOrCloseWhatLiesBelowThem) {
    const auto file = helpsource::ContentsFile::Parse(":Title T\n1 Kestrel Draw\n2 Welcome=IDH_W\n"
                                                      "2 Tools\n3 The pencil=HID_PENCIL\n"
                                                      "1 Shortcuts=IDH_KEYS\n",
                                                      "K.CNT");
    ContentsTree tree(file.entries());
    EXPECT_EQ(textsOf(tree), (Lines{"[+] Kestrel Draw", "Shortcuts"}));
    tree.toggle(0);
    EXPECT_EQ(textsOf(tree),
              (Lines{"[-] Kestrel Draw", "    Welcome", "    [+] Tools", "Shortcuts"}));
    tree.toggle(2);
    EXPECT_EQ(textsOf(tree), (Lines{"[-] Kestrel Draw", "    Welcome", "    [-] Tools",
                                    "        The pencil", "Shortcuts"}));
    tree.toggle(0); // the inner book stays open, hidden with its pages
    EXPECT_EQ(textsOf(tree), (Lines{"[+] Kestrel Draw", "Shortcuts"}));
    tree.toggle(1); // a page: nothing changes
    EXPECT_EQ(tree.rows().back().entry, 4u);
}

TEST(KeywordIndexTest, KeywordsAreSortedWithoutRegardToCaseAndNameTheirTopics) {
    testing::TempDir dir;
    testing::writeTextFile(dir / "K.HPJ", "[FILES]\r\nk.rtf\r\n");
    testing::writeTextFile(
        dir / "K.RTF",
        "{\\rtf1\\ansi\\ansicpg1252 #{\\footnote a}${\\footnote Pencil}K{\\footnote pencil;"
        "drawing}Draw.\\par\\page #{\\footnote b}${\\footnote Eraser}K{\\footnote Drawing; "
        "\\'c9raser}Erase.\\par\\page #{\\footnote c}${\\footnote Brush}K{\\footnote brush}Paint."
        "\\par}");
    const HelpFile file("K.HLP", dir / "K.HLP");
    const KeywordIndex index(file);
    Lines texts;
    for (const IndexKeyword& keyword : index.keywords())
        texts.push_back(keyword.text);
    EXPECT_EQ(texts, (Lines{"brush", "drawing", "pencil", "\xC3\x89raser"}));
    EXPECT_EQ(index.keywords()[1].topics, (std::vector<int>{0, 1}));

    struct Typed {
        const char* text;
        std::optional<std::size_t> first;
    };
    for (const Typed& typed : {Typed{"B", 0}, Typed{"dRa", 1}, Typed{"p", 2}, Typed{"\xC3\xA9r", 3},
                               Typed{"x", std::nullopt}, Typed{"", std::nullopt}})
        EXPECT_EQ(index.firstStartingWith(typed.text), typed.first) << typed.text;
}

} // namespace
} // namespace pathwise::winhelp
