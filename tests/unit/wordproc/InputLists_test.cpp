// The lists the authoring steps read: a map's topics and the topics' texts,
// refused whole with the line that is wrong; long texts scanned in pieces.

#include "InputLists.h"

#include <gtest/gtest.h>

namespace pathwise::wordproc {
namespace {

// Returns the error text held by a read result, or "(no error)" when the result holds the parsed
// list, so one comparison checks both success and the message.
std::string errorOf(const auto& result) {
    const auto* wrong = std::get_if<std::string>(&result);
    return wrong != nullptr ? *wrong : "(no error)";
}

// A line splits at its first tab only, so later tabs stay in the title. A CRLF ending is trimmed,
// the empty line is skipped, and a line without a tab gets an empty title.
TEST(InputLists, MapTopicsAreContextAndTitleByTheFirstTab) {
    const auto read =
        readMapTopics("top00000011\tWelcome\r\n\ntop00000022\tMix\tknead\ntop00000031\n");
    const auto& topics = std::get<std::vector<MapTopic>>(read);
    ASSERT_EQ(topics.size(), 3u);
    EXPECT_EQ(topics[0].context, "top00000011");
    EXPECT_EQ(topics[0].title, "Welcome");
    EXPECT_EQ(topics[1].title, "Mix\tknead");
    EXPECT_EQ(topics[2].title, "");
}

// A context string must be "top", 7 characters and a level digit, 11 characters in all. A title
// may have up to 119 characters and a map up to 900 topics, so the 901st line is the one named.
// Any wrong line refuses the whole list.
TEST(InputLists, AMapListWithAWrongLineIsRefused) {
    struct Row {
        std::string list;
        std::string error;
    };
    const std::string tooMany = [] {
        std::string list;
        for (int i = 0; i < 901; ++i)
            list += "top00000010\tTopic\n";
        return list;
    }();
    for (const Row& row :
         {Row{"top00000011\tFine\ntop0000001\tShort\n",
              "line 2: the context string \"top0000001\" is not \"top\", 7 characters and a "
              "level digit"},
          Row{"abc00000011\tOther\n", "line 1: the context string \"abc00000011\" is not "
                                      "\"top\", 7 characters and a level digit"},
          Row{"top0000001x\tNo level\n", "line 1: the context string \"top0000001x\" is not "
                                         "\"top\", 7 characters and a level digit"},
          Row{"top00000011\t" + std::string(120, 't') + "\n",
              "line 1: the title is longer than 119 characters"},
          Row{tooMany, "line 901: a map holds no more than 900 topics"}})
        EXPECT_EQ(errorOf(readMapTopics(row.list)), row.error);
    // A title of exactly 119 characters, with no final newline, is still accepted.
    EXPECT_EQ(errorOf(readMapTopics("top00000011\t" + std::string(119, 't'))), "(no error)");
}

// Topic numbers run from 1 to 32767 and may repeat. Topic 0, negatives, non-numbers, 40000 and
// lines with no tab all give the same message.
TEST(InputLists, TopicTextsNameTheirTopicFromOne) {
    const auto read = readTopicTexts("1\tPrint, print\r\n2\tWin31 setup\n1\tmore of one\n");
    const auto& texts = std::get<std::vector<TopicText>>(read);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].topic, 1);
    EXPECT_EQ(texts[0].text, "Print, print");
    EXPECT_EQ(texts[2].topic, 1);
    for (const char* wrong : {"0\tno topic 0\n", "x\tnot a number\n", "3 no tab\n",
                              "40000\ttoo large\n", "-1\tnegative\n"})
        EXPECT_EQ(errorOf(readTopicTexts(wrong)),
                  "line 1: not \"TOPIC<TAB>TEXT\" with a topic from 1 to 32767")
            << wrong;
}

// Every piece stays under 512 bytes and is cut at a blank, so no word is split, and the pieces
// join back into the original text. With no blank to cut at, the cut falls before a two-byte UTF-8
// character: x plus 255 of them is 511 bytes, and one more would make 513.
TEST(InputLists, ALongTextIsScannedInPiecesCutAtBlanks) {
    EXPECT_EQ(scanPieces("short text"), std::vector<std::string>{"short text"});
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += "dough ";
    const auto pieces = scanPieces(text);
    std::string joined;
    for (const auto& piece : pieces) {
        EXPECT_LT(piece.size(), 512u);
        EXPECT_FALSE(piece.ends_with("doug")) << "cut at a blank";
        joined += piece;
    }
    EXPECT_EQ(joined, text);
    const std::string accents = "x" + [] {
        std::string e;
        for (int i = 0; i < 400; ++i)
            e += "\xc3\xa9";
        return e;
    }();
    const auto cut = scanPieces(accents);
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_EQ(cut[0].size(), 511u) << "x and 255 e-acutes, never half of one";
    EXPECT_EQ(cut[0] + cut[1], accents);
}

} // namespace
} // namespace pathwise::wordproc
