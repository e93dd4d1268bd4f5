// wordproc adopt on help projects as a help workshop writes them: the
// tracker's entries and aliases it writes for each source of levels, what it
// refuses, running it twice and --dry-run; then the viewer and the tracker
// on an adopted project.

#include "TrackerSystem.h"

#include <sys/stat.h>

namespace pathwise::testing {
namespace {

namespace fs = std::filesystem;

struct FinishedRun {
    int status = -1;
    Lines lines; // standard output and error, in order
};

// The lines of a text without their line ends.
Lines linesOf(const std::string& text) {
    Lines lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line.ends_with('\r') ? line.substr(0, line.size() - 1) : line);
    return lines;
}

// The tracker's entries: the lines after the first [MAP] header that begin "top".
Lines trackerEntries(const fs::path& project) {
    Lines entries;
    bool inMap = false;
    for (const std::string& line : linesOf(readTextFile(project))) {
        if (inMap && !line.starts_with("top"))
            break;
        if (inMap)
            entries.push_back(line);
        inMap = inMap || line.starts_with("[MAP]");
    }
    return entries;
}

Lines adoptedAliases(const fs::path& project) {
    Lines aliases;
    for (const std::string& line : linesOf(readTextFile(project)))
        if (line.size() > 12 && line.starts_with("top") && line[11] == '=')
            aliases.push_back(line);
    return aliases;
}

std::string rtf(const std::string& topics) {
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\r\n" + topics + "}\r\n";
}

std::string topic(const std::string& context, const std::string& title, const std::string& body) {
    return "#{\\footnote # " + context + "}${\\footnote $ " + title + "}\r\n" + body +
           "\r\n\\page\r\n";
}

struct LevelCase {
    std::string name;
    std::vector<std::pair<std::string, std::string>> files; // beside HELP.HPJ
    Lines options;
    Lines entries;
};

const std::string kProject = "[OPTIONS]\r\nCONTENTS=IDH_MENU\r\n[FILES]\r\nHELP.RTF\r\n";

const std::vector<LevelCase> kLevelCases{
    {"AContentsFileWithBooksAndATopicMissingFromIt",
     {{"HELP.HPJ", kProject},
      {"HELP.CNT", "1 Basics\r\n2 Menu=IDH_MENU\r\n2 Lids\r\n3 Lid=IDH_LID\r\n1 Pots=IDH_POT\r\n"},
      {"HELP.RTF",
       rtf(topic("IDH_MENU", "Menu", "Menu.\\par") + topic("IDH_LID", "Lid", "L.\\par") +
           topic("IDH_KNOB", "Knob", "K.\\par") + topic("IDH_POT", "Pot", "P.\\par"))}},
     {"--levels=cnt"},
     {"top00000002\t0\t;Menu", "top00000013\t1\t;Lid", "top00000024\t2\t;Knob",
      "top00000031\t3\t;Pot"}},
    {"HeadingStylesOfTheSources",
     {{"HELP.HPJ", kProject},
      {"HELP.RTF", "{\\rtf1\\ansi{\\stylesheet{\\s1 heading 1;}{\\s2 heading 2;}}\r\n" +
                       topic("IDH_MENU", "Menu", "\\pard\\s1 Menu\\par") +
                       topic("IDH_LID", "Lid", "\\pard\\s2 Lid\\par") +
                       topic("IDH_KNOB", "Knob", "\\pard Knob.\\par") +
                       topic("IDH_POT", "Pot", "\\pard\\outlinelevel0 Pot\\par") + "}\r\n"}},
     {},
     {"top00000001\t0\t;Menu", "top00000012\t1\t;Lid", "top00000023\t2\t;Knob",
      "top00000031\t3\t;Pot"}},
    {"AContentsTopicWithNestedJumpListsAndATopicReachedByNoPath",
     {{"HELP.HPJ", kProject},
      {"HELP.RTF",
       rtf(topic("IDH_MENU", "Menu",
                 "\\pard\\keepn Menu\\par\\pard {\\uldb Pots}{\\v IDH_POT}\\par "
                 "{\\uldb Lid}{\\v IDH_LID}\\par Text.\\par {\\uldb Knob}{\\v IDH_KNOB}\\par") +
           topic("IDH_POT", "Pot", "{\\uldb Handle}{\\v IDH_HANDLE}\\par") +
           topic("IDH_ORPHAN", "Orphan", "Nobody jumps here.\\par") +
           topic("IDH_LID", "Lid", "Lid.\\par") + topic("IDH_HANDLE", "Handle", "H.\\par") +
           topic("IDH_KNOB", "Knob", "Knob.\\par"))}},
     {"--levels=menus"},
     {"top00000001\t0\t;Menu", "top00000012\t1\t;Pot", "top00000023\t2\t;Orphan",
      "top00000032\t3\t;Lid", "top00000043\t4\t;Handle", "top00000054\t5\t;Knob"}},
};

class AdoptTest : public TrackerSystemTest {
protected:
    TempDir dir_;

    // A run of wordproc with its error output among its lines.
    FinishedRun adopt(const Lines& args) {
        Lines shellArgs{"-c", "exec \"$0\" adopt \"$@\" 2>&1", builtProgram("wordproc")};
        shellArgs.insert(shellArgs.end(), args.begin(), args.end());
        ChildProcess wordproc("/bin/sh", shellArgs);
        FinishedRun run;
        while (const auto line = wordproc.readLine(20s))
            run.lines.push_back(*line);
        run.status = wordproc.wait(5s).value_or(-1);
        return run;
    }

    std::string copyOsprey() {
        for (const auto& file : fs::directory_iterator(OSPREY_DIR))
            fs::copy_file(file.path(), dir_ / file.path().filename());
        return (dir_ / "OSPREY.HPJ").string();
    }
};

TEST_F(AdoptTest, EachSourceOfLevelsGivesTheTrackersEntries) {
    for (const LevelCase& row : kLevelCases) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        for (const auto& [name, text] : row.files)
            writeTextFile(dir / name, text);
        Lines args{(dir / "HELP.HPJ").string()};
        args.insert(args.end(), row.options.begin(), row.options.end());
        const FinishedRun run = adopt(args);
        EXPECT_EQ(run.status, 0) << joinedLines(run.lines);
        EXPECT_EQ(trackerEntries(dir / "HELP.HPJ"), row.entries);
        EXPECT_EQ(readTextFile(dir / "HELP.HPJ.bak"), row.files.front().second);
    }
}

TEST_F(AdoptTest, TheOspreyProjectKeepsEveryLineAndGetsEntriesAliasesAndKeywords) {
    const std::string project = copyOsprey();
    const std::string before = readTextFile(project);
    const FinishedRun run = adopt({project});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.lines,
              (Lines{"notice: the keyword \"notes kept under a tag name\" is kept as \"notes kept "
                     "under a tag n\" (the tracker holds 24 characters of a keyword)",
                     "adopt: 5 topics of " + project + " ready for the tracker, levels from cnt; " +
                         (dir_ / "OSPREY.KEY").string() + ": 5 keywords"}));
    EXPECT_EQ(trackerEntries(project),
              (Lines{"top00000001\t0\t;Osprey Notes Help", "top00000012\t1\t;Writing a note",
                     "top00000022\t2\t;Saving notes", "top00000033\t3\t;Tags",
                     "top00000041\t4\t;Index of topics"}));
    EXPECT_EQ(
        adoptedAliases(project),
        (Lines{"top00000001=IDH_CONTENTS", "top00000012=HID_FILE_NEW", "top00000022=HID_FILE_SAVE",
               "top00000033=IDH_TAGS", "top00000041=topics_index"}));
    EXPECT_EQ(readTextFile(dir_ / "OSPREY.KEY"), "notes\t0,1,2\nwriting\t1\nsaving\t2\ntags\t3\n"
                                                 "notes kept under a tag n\t3\n");
    // Every line the project had is still there, in its order, with its CR LF.
    std::string after = readTextFile(project);
    std::size_t from = 0;
    for (const std::string& line : linesOf(before)) {
        from = after.find(line + "\r\n", from);
        ASSERT_NE(from, std::string::npos) << line;
    }
    EXPECT_EQ(readTextFile(project + ".bak"), before);

    // Adopting again with the sources unchanged leaves the same file.
    EXPECT_EQ(adopt({project}).status, 0);
    EXPECT_EQ(readTextFile(project), after);
}

TEST_F(AdoptTest, ADryRunTellsTheChangesAndWritesNothing) {
    const std::string project = copyOsprey();
    const std::string before = readTextFile(project);
    const FinishedRun run = adopt({project, "--dry-run"});
    EXPECT_EQ(run.status, 0);
    ASSERT_GE(run.lines.size(), 3u);
    EXPECT_EQ(run.lines[1], project + ": + top00000001=IDH_CONTENTS");
    EXPECT_EQ(run.lines.back(), "adopt: nothing was written (--dry-run)");
    EXPECT_EQ(readTextFile(project), before);
    EXPECT_FALSE(fs::exists(dir_ / "OSPREY.KEY"));
    EXPECT_FALSE(fs::exists(project + ".bak"));
}

struct RefusalCase {
    std::string name;
    std::string project;
    std::string source;
    std::string message; // after "wordproc: PROJECT "
};

std::string manyTopics(int count) {
    std::string topics;
    for (int i = 0; i < count; ++i)
        topics += topic("T" + std::to_string(i), "Topic " + std::to_string(i), "Text.\\par");
    return rtf(topics);
}

TEST_F(AdoptTest, WhatCannotBeAdoptedIsToldAndNothingIsWritten) {
    const std::vector<RefusalCase> cases{
        {"NineHundredAndOneTopics", kProject, manyTopics(901),
         "has 901 topics with a context string; the tracker lists at most 900"},
        {"ANumberOfTheMapThatTheTrackerAsksFor", kProject + "[MAP]\r\nIDH_LID 1\r\n",
         rtf(topic("IDH_MENU", "Menu", "M.\\par") + topic("IDH_POT", "Pot", "P.\\par") +
             topic("IDH_LID", "Lid", "L.\\par")),
         "[MAP] gives numbers the tracker asks for its topics by (0 to 2) to other contexts: "
         "IDH_LID is 1 (the tracker's 1 is IDH_POT); renumber them from 3 up"},
        {"NoTopic", kProject, rtf("No topic here.\\par"),
         "has no topic with a context string ('#' footnote) in the sources its [FILES] names"},
    };
    for (const RefusalCase& row : cases) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        writeTextFile(dir / "HELP.HPJ", row.project);
        writeTextFile(dir / "HELP.RTF", row.source);
        const std::string project = (dir / "HELP.HPJ").string();
        const FinishedRun run = adopt({project});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.lines,
                  Lines{"wordproc: " + project + " " + row.message + ": nothing was written"});
        EXPECT_EQ(readTextFile(dir / "HELP.HPJ"), row.project);
        EXPECT_FALSE(fs::exists(dir / "HELP.KEY"));
        EXPECT_FALSE(fs::exists(dir / "HELP.HPJ.bak"));
    }
}

TEST_F(AdoptTest, AReadOnlyProjectIsToldAndLeftAlone) {
    const std::string project = copyOsprey();
    const std::string before = readTextFile(project);
    ASSERT_EQ(::chmod(project.c_str(), 0444), 0);
    const FinishedRun run = adopt({project});
    EXPECT_EQ(run.status, 1);
    ASSERT_FALSE(run.lines.empty());
    EXPECT_EQ(run.lines.back(), "wordproc: " + project + " is read-only: nothing was written");
    EXPECT_EQ(readTextFile(project), before);
    EXPECT_FALSE(fs::exists(dir_ / "OSPREY.KEY"));
    EXPECT_FALSE(fs::exists(project + ".bak"));
}

// Where a window's last paint drew exactly this text, as "X Y"; empty when it did not.
std::string placeOf(const std::string& hwnd, const std::string& kind, const std::string& text) {
    for (const auto& line : deskctlLines({"paint", hwnd})) {
        const auto quote = line.find(" \"" + text + "\"");
        if (line.starts_with(kind + " ") && quote != std::string::npos)
            return line.substr(kind.size() + 1, quote - kind.size() - 1);
    }
    return {};
}

int xOf(const std::string& place) {
    return place.empty() ? -1 : std::stoi(place.substr(0, place.find(' ')));
}

// The title under the tracker's selection bar: the row not on white.
std::string selectedTitle(const std::string& outline) {
    for (const auto& line : deskctlLines({"paint", outline}))
        if (line.starts_with("text ") && !contains(line, "bg=ffffff"))
            return line.substr(line.find('"') + 1, line.rfind('"') - line.find('"') - 1);
    return {};
}

TEST_F(AdoptTest, TheTrackerOutlinesAnAdoptedProjectAndFollowsTheViewer) {
    const std::string project = copyOsprey();
    ASSERT_EQ(adopt({project}).status, 0);
    start("winhelp", {(dir_ / "OSPREY.HLP").string()});
    const std::string viewer = windowOf("MS_WINHELP");
    ASSERT_FALSE(viewer.empty());
    ASSERT_TRUE(paintShows(viewer, "Osprey Notes keeps short notes"));
    start("pathwise", {});
    const std::string outline = windowOf("TrackerMain");
    ASSERT_FALSE(outline.empty());
    EXPECT_TRUE(titleBecomes(outline, "Tracker: OSPREY.HLP"));

    // The rows and their levels as the contents file gives them: the tags,
    // which it leaves out, under the topic before them.
    const Lines titles{"Osprey Notes Help", "Writing a note", "Saving notes", "Tags",
                       "Index of topics"};
    EXPECT_TRUE(waitUntil([&] { return rowsOf(outline) == titles; }, 10s))
        << joinedLines(rowsOf(outline));
    std::vector<int> x;
    for (const std::string& title : titles)
        x.push_back(xOf(placeOf(outline, "text", title)));
    // Ten pixels of indent a level, a row's mark before its text; the
    // first row is the outline's root and has no mark.
    EXPECT_EQ(x, (std::vector<int>{10, 40, 40, 50, 30}));

    // The viewer reports the topics it shows by their entries' positions.
    EXPECT_TRUE(waitUntil([&] { return selectedTitle(outline) == "Osprey Notes Help"; }, 10s));
    std::string jump;
    ASSERT_TRUE(waitUntil(
        [&] { return !(jump = placeOf(viewer, "transparent-text", "Saving notes")).empty(); },
        10s));
    std::istringstream at(jump);
    int jumpX = 0;
    int jumpY = 0;
    at >> jumpX >> jumpY;
    ASSERT_EQ(
        runDeskctl({"click", viewer, std::to_string(jumpX + 4), std::to_string(jumpY + 4)}).status,
        0);
    EXPECT_TRUE(paintShows(viewer, "Notes are saved as you type."));
    EXPECT_TRUE(waitUntil([&] { return selectedTitle(outline) == "Saving notes"; }, 10s))
        << selectedTitle(outline);
}

} // namespace
} // namespace pathwise::testing
