// The map authoring: INITGLOBALARRAYS, STOREARRAY and SAVEMAPVALUES append a
// [MAP] section to a project, and say so when they cannot.

#include "AuthoringFixture.h"

namespace pathwise::lodestar {
namespace {

using MapAuthoring = AuthoringTest;

TEST_F(MapAuthoring, TwoTopicsAreAppendedToAProjectAndASecondSaveAddsTheHeaderAlone) {
    write("BAKERY.HPJ", "[OPTIONS]\nTITLE=Bakery\n");
    INITGLOBALARRAYS();
    STOREARRAY("top00000011", "Welcome to the bakery");
    STOREARRAY("top00000102", "Mixing dough");
    EXPECT_EQ(testing::stateSnapshot()->mapCount, 2);
    EXPECT_EQ(SAVEMAPVALUES(file("BAKERY.HPJ").c_str(), 1), 1);
    EXPECT_EQ(read("BAKERY.HPJ"), "[OPTIONS]\nTITLE=Bakery\n"
                                  "[MAP] \n"
                                  "top00000011\t0\t;Welcome to the bakery\n"
                                  "top00000102\t1\t;Mixing dough\n");
    EXPECT_EQ(testing::stateSnapshot()->mapCount, 0);
    EXPECT_EQ(GETCONTEXTSTRING(0), nullptr) << "a written slot is emptied";

    EXPECT_EQ(SAVEMAPVALUES(file("BAKERY.HPJ").c_str(), 1), 1);
    EXPECT_TRUE(read("BAKERY.HPJ").ends_with("top00000102\t1\t;Mixing dough\n[MAP] \n"));
    EXPECT_TRUE(captionsShown().empty());
}

// A project file that the save makes has the CR LF line ends of the help
// project files it writes into.
TEST_F(MapAuthoring, InitGlobalArraysStartsTheMapAfreshInANewFileWithCrLf) {
    STOREARRAY("top00000010", "Left over");
    INITGLOBALARRAYS();
    STOREARRAY("top00000020", "First");
    EXPECT_EQ(SAVEMAPVALUES(file("NEW.HPJ").c_str(), 5), 1);
    EXPECT_EQ(read("NEW.HPJ"), "[MAP] \r\ntop00000020\t4\t;First\r\n");
}

TEST_F(MapAuthoring, AFileThatCannotBeWrittenIsToldAndTheTopicsStay) {
    INITGLOBALARRAYS();
    STOREARRAY("top00000010", "Kept");
    const std::string missing = file("no-such-folder/BAKERY.HPJ");
    expectBox("ERROR!");
    EXPECT_EQ(SAVEMAPVALUES(missing.c_str(), 1), 0);
    expectBox("ERROR!");
    EXPECT_EQ(SAVEMAPVALUES(dir_.path().c_str(), 1), 0) << "a folder";
    expectBox("ERROR!");
    EXPECT_EQ(SAVEMAPVALUES("", 1), 0);
    EXPECT_EQ(boxes(),
              (std::vector<std::string>{"Can't open file " + missing + " / ERROR!",
                                        "Can't open file " + dir_.path().string() + " / ERROR!",
                                        "Can't open file  / ERROR!"}));
    EXPECT_EQ(testing::stateSnapshot()->mapCount, 1);
    EXPECT_EQ(SAVEMAPVALUES(file("BAKERY.HPJ").c_str(), 1), 1);
    EXPECT_EQ(read("BAKERY.HPJ"), "[MAP] \r\ntop00000010\t0\t;Kept\r\n");
}

TEST_F(MapAuthoring, StoredTextsAreCutToTheFieldsAndKeepTheirLineWhole) {
    INITGLOBALARRAYS();
    STOREARRAY("top000000111_and_more", (std::string(118, 'a') + "\xc3\xa9" + "b").c_str());
    STOREARRAY("top00000021", "Two\r\nlines");
    STOREARRAY(nullptr, nullptr);
    EXPECT_EQ(SAVEMAPVALUES(file("CUT.HPJ").c_str(), 1), 1);
    EXPECT_EQ(read("CUT.HPJ"), "[MAP] \r\n"
                               "top00000011\t0\t;" +
                                   std::string(118, 'a') +
                                   "\r\n"
                                   "top00000021\t1\t;Two  lines\r\n"
                                   "\t2\t;\r\n");
}

TEST_F(MapAuthoring, The901stTopicIsRefusedAndToldOncePerMap) {
    INITGLOBALARRAYS();
    for (int i = 0; i < kMapSlots; ++i)
        STOREARRAY("top00000010", "Topic");
    expectBox("ERROR");
    STOREARRAY("top00000010", "One too many");
    STOREARRAY("top00000010", "Two too many"); // no second box
    EXPECT_EQ(boxes(), std::vector<std::string>{"The map holds no more than 900 topics / ERROR"});
    EXPECT_EQ(captionsShown().size(), 1u);
    EXPECT_EQ(SAVEMAPVALUES(file("FULL.HPJ").c_str(), 1), 1);
    const std::string map = read("FULL.HPJ");
    EXPECT_EQ(std::count(map.begin(), map.end(), '\n'), 901);
    EXPECT_TRUE(map.ends_with("top00000010\t899\t;Topic\r\n"));

    STOREARRAY("top00000010", "A new map"); // the save started a new map
    EXPECT_EQ(captionsShown().size(), 1u);
}

// Two programs storing and saving at once (they share one map): every topic
// is written once, each save appends a whole section, nothing is lost.
TEST_F(MapAuthoring, TwoProgramsSavingAtOnceWriteEveryTopicOnce) {
    write("SHARED.HPJ", "[OPTIONS]\n");
    ChildProcess other = caller({"mapsave", file("SHARED.HPJ")});
    for (int i = 0; i < 40; ++i) {
        STOREARRAY("top00000010", "Ours");
        ASSERT_EQ(SAVEMAPVALUES(file("SHARED.HPJ").c_str(), 1), 1);
    }
    EXPECT_EQ(other.expect("mapsave "), "40");
    const std::string text = read("SHARED.HPJ");
    std::size_t ours = 0;
    std::size_t theirs = 0;
    for (std::size_t at = 0; (at = text.find(";Ours\n", at)) != std::string::npos; ++at)
        ++ours;
    for (std::size_t at = 0; (at = text.find(";Theirs\n", at)) != std::string::npos; ++at)
        ++theirs;
    std::size_t headers = 0;
    for (std::size_t at = 0; (at = text.find("[MAP] \n", at)) != std::string::npos; ++at)
        ++headers;
    EXPECT_EQ(ours, 40u);
    EXPECT_EQ(theirs, 40u);
    EXPECT_EQ(headers, 80u);
    EXPECT_TRUE(text.starts_with("[OPTIONS]\n[MAP] \n"));
}

} // namespace
} // namespace pathwise::lodestar
