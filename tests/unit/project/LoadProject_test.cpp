/*
 * Checks LoadProject end to end on scratch help projects. It covers the [MAP] entries that become
 * topics, the keyword section or keyword file, the LODESTAR settings, the selection, the order of
 * calls to the UI, and the file error. Table-driven suites each write a project, load it, and
 * compare topics, keywords or settings with the row; single tests cover capacity limits,
 * replacement of earlier tables, and file names. The last tests feed random, binary and very long
 * input and check only that every row stays within its capacity and every level within 0 to 9.
 */
#include "ScratchProject.h"
#include "project/LoadProject.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace pathwise::tracker {
namespace {

using namespace std::string_literals;
using testing::mapEntry;
using testing::mapSection;
using testing::Message;
using testing::ScratchProject;

// A plain copy of one topic row, so whole topic lists compare with == and print readably when a
// row fails.
struct Topic {
    int level;
    std::string context;
    std::string title;
    friend bool operator==(const Topic&, const Topic&) = default;
};

void PrintTo(const Topic& t, std::ostream* os) {
    *os << t.level << " \"" << t.context << "\" \"" << t.title << '"';
}

std::vector<Topic> topicsOf(const TopicTable& table) {
    std::vector<Topic> topics;
    for (int i = 0; i < table.TopicCount; ++i) {
        const auto& row = table.Topics[i];
        topics.push_back({row.Level, row.ContextString, row.Title});
    }
    return topics;
}

// Each entry is flattened to "keyword -> topic list", the form the keyword rows expect.
std::vector<std::string> keywordsOf(const KeywordIndex& index) {
    std::vector<std::string> rows;
    for (int i = 0; i < index.EntryCount; ++i)
        rows.push_back(index.Entries[i].Keyword + " -> " + index.Entries[i].TopicList);
    return rows;
}

const std::string root = mapEntry(0, 0, "Root");
const std::string child = mapEntry(1, 1, "Child");
// A context is "top", then the number padded to seven digits, then the level, so child number 1 at
// level 1 becomes "top00000011".
const Topic rootTopic{0, "top00000000", "Root"};
const Topic childTopic{1, "top00000011", "Child"};
// The 15 characters of "top00000000\t0\t;" leave 124 for the title in a part of 139 characters.
const std::string x124(139 - 15, 'x'); // what is left of a title in a part of 139
// The 150 title characters overflow the part: the first 124 are kept. The rest of the line, 26 x's
// and its line end, is read as a line that does not start with "top", which ends the entries.
const std::string longEntry = mapEntry(0, 0, std::string(150, 'x'));
// Exactly one full part with no line end, so the next read starts at whatever follows.
const std::string fullPart = "top00000000\t0\t;" + x124; // 139 characters

// A help project, and the topics loading it gives.
struct MapRow {
    const char* name;
    std::string project;
    std::vector<Topic> topics;
};

void PrintTo(const MapRow& row, std::ostream* os) {
    *os << row.name;
}

// The level is the eleventh character, 0 when it is missing or not a digit. The context is up to
// the first eleven characters. The title is everything after the first ';', empty when there is
// none, and a NUL cuts it short.
class LoadProjectMap : public ::testing::TestWithParam<MapRow> {};

// Entries start only after a "[MAP]" header, with or without a trailing blank, and must begin with
// lower-case "top". They end at a blank line, a line starting ';', another header, a leading NUL,
// or any other line. Both \n and \r\n end a line.
TEST_P(LoadProjectMap, GivesTopics) {
    const auto& row = GetParam();
    ScratchProject scratch;
    scratch.writeProject(row.project);
    EXPECT_EQ(scratch.load(), 1);
    EXPECT_EQ(topicsOf(scratch.table()), row.topics);
    EXPECT_EQ(scratch.ui.messages, std::vector<Message>{});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, LoadProjectMap, ::testing::Values(
    MapRow{"EntriesFollowMapHeader", "[OPTIONS]\nTITLE=t\n[MAP] \n" + root + child, {rootTopic, childTopic}},
    MapRow{"ProjectWithoutMapHasNoTopics", "[OPTIONS]\nTITLE=t\n", {}},
    MapRow{"HeaderWithoutTrailingSpace", "[MAP]\n" + root, {rootTopic}},
    MapRow{"HeaderComparedWithCase", "[map]\n" + root, {}},
    MapRow{"EntryPrefixComparedWithCase", "[MAP] \nTop00000000\t0\t;Root\n", {}},
    MapRow{"BlankLineEndsEntries", "[MAP] \n" + root + "\n" + child, {rootTopic}},
    MapRow{"CommentEndsEntries", "[MAP] \n" + root + "; more\n" + child, {rootTopic}},
    MapRow{"SecondMapHeaderEndsEntries", "[MAP] \n" + root + "[MAP] \n" + child, {rootTopic}},
    MapRow{"LevelIsEleventhCharacter", "[MAP] \ntop!@#$%^&3\t0\t;T\n", {{3, "top!@#$%^&3", "T"}}},
    MapRow{"TitleKeepsLaterSemicolons", "[MAP] \ntop00000000\t0\t;one; two;\n", {{0, "top00000000", "one; two;"}}},
    MapRow{"LastEntryWithoutLineEnd", "[MAP] \ntop00000000\t0\t;Root", {rootTopic}},
    MapRow{"CarriageReturnLineFeedEnds", "[MAP] \r\ntop00000000\t0\t;Root\r\n", {rootTopic}},
    MapRow{"MixedLineEnds", "[MAP] \n" + root + "top00000011\t1\t;Child\r\n", {rootTopic, childTopic}},
    MapRow{"NonDigitLevelIsTopLevel", "[MAP] \ntop0000000x\t0\t;X\n", {{0, "top0000000x", "X"}}},
    MapRow{"ShortEntryKeepsItsCharacters", "[MAP] \ntop1;Short\n", {{0, "top1;Short", "Short"}}},
    MapRow{"ShortEntryWithoutTitle", "[MAP] \ntop\n" + child, {{0, "top", ""}, childTopic}},
    MapRow{"EntryWithoutSemicolonHasEmptyTitle", "[MAP] \ntop00000033\t3\tno title\n", {{3, "top00000033", ""}}},
    MapRow{"LongEntryIsCutAndItsRestEndsEntries", "[MAP] \n" + longEntry + child, {{0, "top00000000", x124}}},
    MapRow{"FullPartThenEntryGivesTwoTopics", "[MAP] \n" + fullPart + child, {{0, "top00000000", x124}, childTopic}},
    MapRow{"LineEndAfterFullPartEndsEntries", "[MAP] \n" + fullPart + "\n" + child, {{0, "top00000000", x124}}},
    MapRow{"NulEndsTitle", "[MAP] \ntop00000000\t0\t;Ro\0ot\n"s + child, {{0, "top00000000", "Ro"}, childTopic}},
    MapRow{"LeadingNulEndsEntries", "[MAP] \n"s + root + "\0top\n"s + child, {rootTopic}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// A help project and keyword file, and the keywords loading them gives.
struct KeywordsRow {
    const char* name;
    std::string project;
    std::optional<std::string> keywordFile; // none: there is no keyword file
    std::vector<std::string> keywords;      // "keyword -> topic list"
    int keywordsLoaded;
};

void PrintTo(const KeywordsRow& row, std::ostream* os) {
    *os << row.name;
}

class LoadProjectKeywords : public ::testing::TestWithParam<KeywordsRow> {};

// A [KEYWORDS] section is used only when it is the line read after the map entries end; otherwise
// the keyword file is read. KeywordsLoaded is 0 with neither a section nor a keyword file, and 1
// even for an empty section.
TEST_P(LoadProjectKeywords, ComeFromProjectOrKeywordFile) {
    const auto& row = GetParam();
    ScratchProject scratch;
    scratch.writeProject(row.project);
    if (row.keywordFile)
        scratch.writeKeywords(*row.keywordFile);
    EXPECT_EQ(scratch.load(), 1);
    EXPECT_EQ(keywordsOf(scratch.keywords()), row.keywords);
    EXPECT_EQ(scratch.keywords().KeywordsLoaded, row.keywordsLoaded);
    EXPECT_EQ(scratch.ui.messages, std::vector<Message>{});
}

// When a blank line ends the entries, the header is the next line read and the section is used.
// When the header itself ends them, it is used up, and the keyword file is read instead.
const std::string oneTopic = "[MAP] \n" + root;
const std::nullopt_t noFile = std::nullopt;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, LoadProjectKeywords, ::testing::Values(
    KeywordsRow{"FromKeywordFile", oneTopic, "print\t0,1\nsetup\t1\n", {"print -> 0,1", "setup -> 1"}, 1},
    KeywordsRow{"NoKeywordFileLoadsNone", oneTopic, noFile, {}, 0},
    KeywordsRow{"SectionOneLineAfterEntries", oneTopic + "\n[KEYWORDS]\nbread\t0\n", "print\t0\n", {"bread -> 0"}, 1},
    KeywordsRow{"HeaderRightAfterEntriesIsConsumed", oneTopic + "[KEYWORDS]\nbread\t0\n", "print\t0\n", {"print -> 0"}, 1},
    KeywordsRow{"SectionBeforeMapIsNotSeen", "[KEYWORDS]\nbread\t0\n" + oneTopic, "print\t0\n", {"print -> 0"}, 1},
    KeywordsRow{"SectionWithoutMapIsNotSeen", "[KEYWORDS]\nbread\t0\n", "print\t0\n", {"print -> 0"}, 1},
    KeywordsRow{"SectionEndsAtBlankLine", oneTopic + "\n[KEYWORDS]\nbread\t0\n\nrye\t1\n", noFile, {"bread -> 0"}, 1},
    KeywordsRow{"EmptySection", oneTopic + "\n[KEYWORDS]\n", noFile, {}, 1}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// The file error, word for word.
TEST(LoadProject, MissingProjectShowsFileErrorAndKeepsTables) {
    // The first load must succeed so there are tables to keep. Clearing the events leaves only the
    // second load's calls to check.
    ScratchProject scratch;
    scratch.writeProject("[MAP] \n" + root);
    ASSERT_EQ(scratch.load(), 1);
    std::filesystem::remove(scratch.projectFile());
    scratch.ui.events.clear();

    EXPECT_EQ(scratch.load(), 0);
    EXPECT_EQ(scratch.ui.messages,
              (std::vector<Message>{{"Cannot open the file " + scratch.projectFile() +
                                         ". \nEither it doesn't exist or another program is "
                                         "using it.",
                                     "File Error!"}}));
    EXPECT_EQ(scratch.ui.events, std::vector<std::string>{"message File Error!"});
    // The failed load leaves the topics of the earlier load in place.
    EXPECT_EQ(topicsOf(scratch.table()), std::vector<Topic>{rootTopic});
}

TEST(LoadProject, DirectoryInPlaceOfProjectIsAFileError) {
    ScratchProject scratch;
    // A directory where the project file should be fails to open just as a missing file does.
    std::filesystem::create_directory(scratch.projectFile());
    EXPECT_EQ(scratch.load(), 0);
    ASSERT_EQ(scratch.ui.messages.size(), 1u);
    EXPECT_EQ(scratch.ui.messages[0].caption, "File Error!");
}

TEST(LoadProject, AsksTheOutlineInOrder) {
    ScratchProject scratch;
    scratch.writeProject("[MAP] \n" + root + child);
    scratch.project->Table.Selection = 1;
    EXPECT_EQ(scratch.load(), 1);
    // The current selection is reported to the monitor before the view is refreshed. The scroll
    // unit is the line space, 16 by default.
    EXPECT_EQ(scratch.ui.events,
              (std::vector<std::string>{"wait dialog shown", "monitor select 1", "refresh view",
                                        "reload topic groups", "vertical scroll unit 16",
                                        "wait dialog hidden"}));
}

TEST(LoadProject, MinimiseModeShowsNoWaitDialog) {
    ScratchProject scratch;
    scratch.writeProject("[MAP] \n" + root);
    // Passing true skips the wait dialog and its two events.
    EXPECT_EQ(scratch.load(true), 1);
    EXPECT_EQ(scratch.ui.events,
              (std::vector<std::string>{"monitor select 0", "refresh view", "reload topic groups",
                                        "vertical scroll unit 16"}));
}

TEST(LoadProject, FlushesThePreviousProjectFileThenReadsTheNew) {
    ScratchProject scratch;
    scratch.writeProject("[MAP] \n" + root);
    scratch.load();
    scratch.load();
    // Each load first flushes the settings file kept from before (empty on the first load), then
    // records the new project file and reads its three LODESTAR keys.
    EXPECT_EQ(scratch.profile.flushed, (std::vector<std::string>{"", scratch.projectFile()}));
    EXPECT_EQ(scratch.project->Files.SettingsFile, scratch.projectFile());
    EXPECT_EQ(scratch.profile.keysRead,
              (std::vector<std::string>{"LODESTAR/NumLevels", "LODESTAR/IndentPoints",
                                        "LODESTAR/LineSpace", "LODESTAR/NumLevels",
                                        "LODESTAR/IndentPoints", "LODESTAR/LineSpace"}));
    EXPECT_EQ(scratch.project->Files.HelpBaseName, "P");
}

struct SettingsRow {
    const char* name;
    std::string section;
    int numLevels;
    int indentPoints;
    int lineSpace;
};

void PrintTo(const SettingsRow& row, std::ostream* os) {
    *os << row.name;
}

class LoadProjectSettings : public ::testing::TestWithParam<SettingsRow> {};

TEST_P(LoadProjectSettings, ComeFromLodestarSection) {
    const auto& row = GetParam();
    ScratchProject scratch;
    scratch.writeProject(row.section + "[MAP] \n" + root);
    scratch.project->Table.DisplayDepth = 2;
    scratch.load();
    EXPECT_EQ(scratch.table().NumLevels, row.numLevels);
    // DisplayDepth follows NumLevels, whatever it was before the load.
    EXPECT_EQ(scratch.table().DisplayDepth, row.numLevels);
    EXPECT_EQ(scratch.project->Display.IndentPoints, row.indentPoints);
    EXPECT_EQ(scratch.project->Display.LineSpace, row.lineSpace);
    // The scroll unit is the event just before the last one, "wait dialog hidden".
    EXPECT_EQ(scratch.ui.events.at(scratch.ui.events.size() - 2),
              "vertical scroll unit " + std::to_string(row.lineSpace));
}

// The defaults are 7 levels, 10 indent points and a line space of 16. Keys ignore case, and values
// are clamped to 16 bits, so 99999 becomes 32767 and -99999 becomes -32768.
INSTANTIATE_TEST_SUITE_P(
    Rows, LoadProjectSettings,
    ::testing::Values(SettingsRow{"DefaultsWithoutSection", "", 7, 10, 16},
                      SettingsRow{"ValuesOfSection",
                                  "[LODESTAR]\nNumLevels=5\nIndentPoints=12\nLineSpace=20\n", 5, 12,
                                  20},
                      SettingsRow{"KeysIgnoreCase", "[lodestar]\nnumlevels=4\n", 4, 10, 16},
                      SettingsRow{"ValuesBeyondSixteenBitsAtTheLimit",
                                  "[LODESTAR]\nNumLevels=99999\nLineSpace=-99999\n", 32767, 10,
                                  -32768}),
    [](const auto& info) { return std::string(info.param.name); });

struct SelectionRow {
    const char* name;
    int before;
    std::optional<TopicNumber> reported;
    int after;
};

void PrintTo(const SelectionRow& row, std::ostream* os) {
    *os << row.name;
}

class LoadProjectSelection : public ::testing::TestWithParam<SelectionRow> {};

TEST_P(LoadProjectSelection, FollowsTheHelpFile) {
    const auto& row = GetParam();
    ScratchProject scratch;
    scratch.writeProject(mapSection(3));
    scratch.project->Table.Selection = static_cast<TopicNumber>(row.before);
    // reportedTopic is the topic the recording UI hands back during the load; none means nothing
    // is reported.
    scratch.ui.reportedTopic = row.reported;
    scratch.load();
    EXPECT_EQ(scratch.table().Selection, row.after);
}

// mapSection(3) gives topics 0 to 2. A reported topic in that range replaces the selection. A
// topic outside it, a negative one, or a kept selection beyond the last topic gives 0.
INSTANTIATE_TEST_SUITE_P(
    Rows, LoadProjectSelection,
    ::testing::Values(SelectionRow{"KeptWhenNothingReported", 2, std::nullopt, 2},
                      SelectionRow{"ReportedTopicTaken", 2, 1, 1},
                      SelectionRow{"KeptSelectionBeyondProjectGoesToZero", 5, std::nullopt, 0},
                      SelectionRow{"ReportedTopicBeyondProjectGoesToZero", 0, 3, 0},
                      SelectionRow{"NegativeReportGoesToZero", 1, -2, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoadProject, KeepsOpenedTopics) {
    ScratchProject scratch;
    scratch.writeProject(mapSection(3));
    // A topic marked opened before the load stays opened after it.
    scratch.project->Table.AddOpened(2);
    scratch.load();
    EXPECT_TRUE(scratch.table().IsOpened(2));
}

TEST(LoadProject, KeywordFileNameKeptWhenKeywordsComeFromProject) {
    ScratchProject scratch;
    scratch.project->Files.KeywordFileName = "/earlier/E.KEY";
    // Here the keywords come from the section, so the name of the earlier keyword file is left as
    // it was.
    scratch.writeProject("[MAP] \n" + root + "\n[KEYWORDS]\nbread\t0\n");
    scratch.load();
    EXPECT_EQ(scratch.project->Files.KeywordFileName, "/earlier/E.KEY");
}

TEST(LoadProject, SmallerProjectReplacesLargerOne) {
    ScratchProject scratch;
    scratch.writeProject(mapSection(5));
    scratch.writeKeywords("a\t1\nb\t2\nc\t3\n");
    scratch.load();
    scratch.writeProject("[MAP] \n" + root);
    scratch.writeKeywords("d\t0\n");
    // The second load must drop all rows of the first, not just overwrite the leading ones.
    scratch.load();
    EXPECT_EQ(topicsOf(scratch.table()), std::vector<Topic>{rootTopic});
    EXPECT_EQ(keywordsOf(scratch.keywords()), std::vector<std::string>{"d -> 0"});
}

TEST(LoadProject, TopicNumberIsPositionNotContextNumber) {
    ScratchProject scratch;
    // The 57 in the context does not place the topic: as the sixth entry read, it becomes topic 5.
    scratch.writeProject(mapSection(5) + mapEntry(57, 2, "Numbered fifty-seven"));
    scratch.load();
    ASSERT_EQ(scratch.table().TopicCount, 6);
    EXPECT_EQ(scratch.table().Topics[5].Title, "Numbered fifty-seven");
}

TEST(LoadProject, ShortFormFillsTheProgramsProject) {
    ScratchProject scratch;
    scratch.writeProject("[MAP] \n" + root + child);
    // The short form loads into the program-wide project returned by TheProject.
    EXPECT_EQ(LoadProject(scratch.ui, scratch.helpFile(), true), 1);
    EXPECT_EQ(topicsOf(TheProject().Table), (std::vector<Topic>{rootTopic, childTopic}));
    EXPECT_EQ(TheProject().Files.SettingsFile, scratch.projectFile());
}

// Changes to a directory for the life of the object.
class ScopedWorkingDirectory {
public:
    // old_ is captured in the initializer list, before the body changes directory, so the
    // destructor can go back.
    explicit ScopedWorkingDirectory(const std::filesystem::path& dir)
        : old_(std::filesystem::current_path()) {
        std::filesystem::current_path(dir);
    }
    ~ScopedWorkingDirectory() { std::filesystem::current_path(old_); }
    ScopedWorkingDirectory(const ScopedWorkingDirectory&) = delete;
    ScopedWorkingDirectory& operator=(const ScopedWorkingDirectory&) = delete;

private:
    std::filesystem::path old_;
};

TEST(LoadProject, HelpFileWithoutDotUsesFilesNamedByExtensionAlone) {
    ScratchProject scratch;
    testing::writeFile(scratch.dir / "HPJ", "[MAP] \n" + root);
    testing::writeFile(scratch.dir / "KEY", "print\t0\n");
    // Without a dot, the project and keyword file names are just the extensions HPJ and KEY,
    // relative to the working directory, so the test runs from inside the scratch directory.
    ScopedWorkingDirectory inside(scratch.dir.path());
    EXPECT_EQ(LoadProject(*scratch.project, LoaderContext{scratch.ui, scratch.profile}, "NODOT"),
              1);
    EXPECT_EQ(scratch.project->Files.SettingsFile, "HPJ");
    EXPECT_EQ(scratch.project->Files.KeywordFileName, "KEY");
    EXPECT_EQ(scratch.project->Files.HelpBaseName, "NODOT");
    EXPECT_EQ(scratch.table().TopicCount, 1);
    EXPECT_EQ(scratch.keywords().EntryCount, 1);
}

// Capacity: exactly 900 topics load; the line after them is read and dropped.

TEST(LoadProject, EntryAfterNineHundredIsDropped) {
    ScratchProject scratch;
    // The 901st entry is read and dropped, so the [KEYWORDS] header is the line after and the
    // section is used.
    scratch.writeProject(mapSection(901) + "[KEYWORDS]\nbread\t0\n");
    scratch.load();
    EXPECT_EQ(scratch.table().TopicCount, 900);
    EXPECT_EQ(scratch.table().Topics[899].Title, "Topic 899");
    EXPECT_EQ(keywordsOf(scratch.keywords()), std::vector<std::string>{"bread -> 0"});
}

TEST(LoadProject, LineAfterNineHundredEntriesIsDroppedWhateverItIs) {
    ScratchProject scratch;
    // Here the header is the line after the 900th entry, so it is the line dropped. The section
    // goes unseen and the keyword file is read.
    scratch.writeProject(mapSection(900) + "[KEYWORDS]\nbread\t0\n");
    scratch.writeKeywords("print\t0\n");
    scratch.load();
    EXPECT_EQ(scratch.table().TopicCount, 900);
    EXPECT_EQ(keywordsOf(scratch.keywords()), std::vector<std::string>{"print -> 0"});
}

// Bad input: whatever the files hold, rows stay within their capacities and
// levels within 0 to 9.

void expectSoundTables(const Project& project) {
    // The bounds checked are levels 0 to 9, titles up to 135 characters, contexts up to 11,
    // keywords up to 24 and topic lists up to 999. The selection must name a loaded topic or be 0.
    const auto& table = project.Table;
    ASSERT_GE(table.TopicCount, 0);
    ASSERT_LE(table.TopicCount, TopicTable::Capacity);
    for (int i = 0; i < table.TopicCount; ++i) {
        EXPECT_GE(table.Topics[i].Level, 0);
        EXPECT_LE(table.Topics[i].Level, 9);
        EXPECT_LE(table.Topics[i].Title.size(), 135u);
        EXPECT_LE(table.Topics[i].ContextString.size(), 11u);
    }
    EXPECT_TRUE(table.Contains(table.Selection) || table.Selection == 0);
    const auto& keywords = project.Keywords;
    ASSERT_GE(keywords.EntryCount, 0);
    ASSERT_LE(keywords.EntryCount, KeywordIndex::Capacity);
    for (int i = 0; i < keywords.EntryCount; ++i) {
        EXPECT_LE(keywords.Entries[i].Keyword.size(), 24u);
        EXPECT_LE(keywords.Entries[i].TopicList.size(), 999u);
    }
}

std::string randomProject(std::mt19937& random) {
    // The pieces mix headers, entry starts, each kind of line end, NUL, a high byte, a keyword
    // line, and runs longer than a title part or a topic list. They are joined 0 to 400 at a time.
    static const std::vector<std::string> pieces = {"[MAP] \n",
                                                    "[MAP]",
                                                    "[KEYWORDS]\n",
                                                    "top",
                                                    "top00000009\t1\t;",
                                                    "\t",
                                                    ";",
                                                    "\n",
                                                    "\r\n",
                                                    "\r",
                                                    "\0"s,
                                                    "x",
                                                    "7",
                                                    "\xff",
                                                    "kw\t1,2\n",
                                                    std::string(200, 'z'),
                                                    std::string(1100, '\t')};
    std::string text;
    const int count = std::uniform_int_distribution<int>(0, 400)(random);
    for (int i = 0; i < count; ++i)
        text += pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(random)];
    return text;
}

TEST(LoadProject, RandomProjectsGiveSoundTables) {
    // A fixed seed repeats the same inputs on every run with the same standard library.
    std::mt19937 random(20240611);
    ScratchProject scratch;
    for (int round = 0; round < 300; ++round) {
        scratch.writeProject(randomProject(random));
        scratch.writeKeywords(randomProject(random));
        // load(true) skips the wait dialog; whatever the input, the load must still succeed.
        ASSERT_EQ(scratch.load(true), 1);
        expectSoundTables(*scratch.project);
    }
}

TEST(LoadProject, BinaryFilesGiveSoundTables) {
    std::mt19937 random(7);
    ScratchProject scratch;
    for (int round = 0; round < 50; ++round) {
        std::string bytes(std::uniform_int_distribution<std::size_t>(0, 20000)(random), '\0');
        for (auto& b : bytes)
            b = static_cast<char>(random());
        // The map header comes first, so the random bytes are read as map entries.
        scratch.writeProject("[MAP] \n" + bytes);
        scratch.writeKeywords(bytes);
        ASSERT_EQ(scratch.load(true), 1);
        expectSoundTables(*scratch.project);
    }
}

TEST(LoadProject, VeryLongLinesGiveSoundTables) {
    ScratchProject scratch;
    const std::string huge(1 << 20, 'q');
    // Each run is 1 MiB. The context "top00000005" ends in the level digit 5. The first part of
    // the line holds no ';', so the title is empty, and the next part starts with 'q', which ends
    // the entries, so only one topic loads.
    scratch.writeProject("[MAP] \ntop00000005" + huge + ";" + huge + "\n[KEYWORDS]\n" + huge +
                         "\t" + huge + "\n");
    ASSERT_EQ(scratch.load(), 1);
    expectSoundTables(*scratch.project);
    EXPECT_EQ(scratch.table().TopicCount, 1);
    EXPECT_EQ(scratch.table().Topics[0].Level, 5);
}

} // namespace
} // namespace pathwise::tracker
