// The keyword authoring and the text helpers: SCANKEYWORDS gathers the
// keyword table, SAVEKEYWORDSFILE writes and empties it, SPLITKEYWORDS and
// REMOVECONTROLCHARS answer texts; each says what goes wrong.

#include "AuthoringFixture.h"

namespace pathwise::lodestar {
namespace {

using KeywordAuthoring = AuthoringTest;

// Words are lower-cased and each occurrence is written under its topic less one, in first-seen
// order. Topic 4 gives print three times as 3,3,3, and topic 11 adds 10. The last argument keeps
// "Win31" as "win" (0) or "win31" (1). "and" is skipped at topic 11, where it is in the stop list.
TEST_F(KeywordAuthoring, EveryOccurrenceIsWrittenUnderItsTopicLessOne) {
    SCANKEYWORDS("Print, print and PRINT", "", 2, 4, 0);
    SCANKEYWORDS("Win31 setup", "", 2, 9, 0);
    SCANKEYWORDS("Win31 setup", "", 2, 10, 1);
    SCANKEYWORDS("Print and bake", "and", 2, 11, 0);
    EXPECT_EQ(SAVEKEYWORDSFILE(file("BAKERY.KEY").c_str()), 1);
    EXPECT_EQ(read("BAKERY.KEY"), "print\t3,3,3,10\n"
                                  "and\t3\n"
                                  "win\t8\n"
                                  "setup\t8,9\n"
                                  "win31\t9\n"
                                  "bake\t10\n");
    EXPECT_TRUE(captionsShown().empty());

    // The save emptied the table.
    SCANKEYWORDS("rye", nullptr, 0, 1, 0);
    EXPECT_EQ(SAVEKEYWORDSFILE(file("BAKERY.KEY").c_str()), 1);
    EXPECT_EQ(read("BAKERY.KEY"), "rye\t0\n");
}

// A 512-character text gets one "Too long" box and adds nothing. A 511-character text passes, but
// its word is stored as 24 characters. Topic 0 adds nothing and shows no box.
TEST_F(KeywordAuthoring, ATooLongTextIsToldAndAddsNothing) {
    expectBox("ERROR");
    SCANKEYWORDS(std::string(512, 'a').c_str(), "", 0, 1, 0);
    SCANKEYWORDS(std::string(511, 'b').c_str(), "", 0, 1, 0);
    SCANKEYWORDS("no topic has the number zero", "", 0, 0, 0);
    EXPECT_EQ(boxes(), std::vector<std::string>{"Too long / ERROR"});
    EXPECT_EQ(SAVEKEYWORDSFILE(file("LONG.KEY").c_str()), 1);
    EXPECT_EQ(read("LONG.KEY"), std::string(24, 'b') + "\t0\n");
}

// A missing folder makes the save return 0, show "Can't open file" and keep the table. The next
// save then replaces the old file's whole content.
TEST_F(KeywordAuthoring, AFileThatCannotBeWrittenIsToldAndTheTableStays) {
    SCANKEYWORDS("sourdough", "", 2, 3, 0);
    const std::string missing = file("no-such-folder/BAKERY.KEY");
    expectBox("ERROR!");
    EXPECT_EQ(SAVEKEYWORDSFILE(missing.c_str()), 0);
    EXPECT_EQ(boxes(), std::vector<std::string>{"Can't open file " + missing + " / ERROR!"});
    write("OLD.KEY", "old\t1\n");
    EXPECT_EQ(SAVEKEYWORDSFILE(file("OLD.KEY").c_str()), 1);
    EXPECT_EQ(read("OLD.KEY"), "sourdough\t2\n") << "replaced whole";
}

// Each word spells i in base 26, lowest digit first, padded with 'a' to three letters: 0 gives
// "aaa" and 1 gives "baa", so all 4000 words differ. The table keeps only 3999.
TEST_F(KeywordAuthoring, The4000thKeywordIsDropped) {
    for (int i = 0; i < 4000; ++i) {
        std::string word;
        for (int n = i; word.size() < 3 || n > 0; n /= 26)
            word += static_cast<char>('a' + n % 26);
        SCANKEYWORDS(word.c_str(), "", 0, 1, 0);
    }
    EXPECT_EQ(testing::stateSnapshot()->keywords.count, 3999);
    EXPECT_EQ(SAVEKEYWORDSFILE(file("FULL.KEY").c_str()), 1);
    const std::string text = read("FULL.KEY");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3999);
    EXPECT_TRUE(text.starts_with("aaa\t0\nbaa\t0\n"));
}

// Taken words are joined with ';' and repeats are kept. 85 times "bread " plus "s" is 511
// characters, listed as 85 "bread;" and "s", also 511. One character more answers " " with a "Too
// long" box.
TEST_F(KeywordAuthoring, SplitKeywordsListsTheTakenWords) {
    EXPECT_STREQ(SPLITKEYWORDS("Printing a report quickly", "", 1), "printing;report;quickly");
    EXPECT_STREQ(SPLITKEYWORDS("Win31 setup, the setup", "the", 2), "win31;setup;setup");
    EXPECT_STREQ(SPLITKEYWORDS("a, b", "", 1), "");
    EXPECT_STREQ(SPLITKEYWORDS(nullptr, nullptr, 0), "");
    std::string words;
    for (int i = 0; i < 85; ++i)
        words += "bread ";
    words += "s";
    ASSERT_EQ(words.size(), 511u);
    const std::string list = SPLITKEYWORDS(words.c_str(), "", 0);
    EXPECT_EQ(list.size(), 511u);
    EXPECT_TRUE(list.starts_with("bread;bread;") && list.ends_with("bread;s"));
    EXPECT_TRUE(captionsShown().empty());
    expectBox("ERROR");
    EXPECT_STREQ(SPLITKEYWORDS((words + "t").c_str(), "", 0), " ");
    EXPECT_EQ(boxes(), std::vector<std::string>{"Too long / ERROR"});
}

// Tab and carriage return become blanks, and each two-byte UTF-8 letter becomes one blank. Output
// stops at 119 characters, and null gives "".
TEST_F(KeywordAuthoring, RemoveControlCharsBlanksEveryCharacterOutsidePrintableAscii) {
    EXPECT_STREQ(REMOVECONTROLCHARS("Step\t1\rof 2"), "Step 1 of 2");
    EXPECT_STREQ(REMOVECONTROLCHARS("Cr\xc3\xa8me br\xc3\xbbl\xc3\xa9"), "Cr me br l ");
    EXPECT_STREQ(REMOVECONTROLCHARS(std::string(300, 'x').c_str()), std::string(119, 'x').c_str());
    EXPECT_STREQ(REMOVECONTROLCHARS(nullptr), "");
}

} // namespace
} // namespace pathwise::lodestar
