// A help project file read as a help workshop writes it: options, sources
// found under any spelling in the ROOT folders, [ALIAS] chains and loops,
// [MAP] in all its forms with an included header named by a drive path.

#include "HelpProject.h"
#include "MapSection.h"
#include "ProjectFile.h"
#include "TempDir.h"
#include "TextFiles.h"

#include <gtest/gtest.h>

namespace pathwise::helpsource {
namespace {

using Lines = std::vector<std::string>;

Lines printed(const std::vector<Problem>& problems) {
    Lines lines;
    for (const Problem& problem : problems)
        lines.push_back(ToString(problem));
    return lines;
}

struct Mapped {
    std::string context;
    std::int32_t number;
    std::optional<int> trackerPosition;
    std::string place;

    friend bool operator==(const Mapped&, const Mapped&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Mapped& m) {
        return out << m.context << ' ' << m.number << ' ' << m.trackerPosition.value_or(-1) << ' '
                   << m.place;
    }
};

std::vector<Mapped> mapped(const ProjectFile& project) {
    std::vector<Mapped> entries;
    for (const MapEntry& e : project.map())
        entries.push_back({e.context, e.number, e.trackerPosition,
                           e.place.file + ':' + std::to_string(e.place.line)});
    return entries;
}

const char* const kProject = "; Help project of Marten Mail\r\n"
                             "[OPTIONS]\r\n"
                             "TITLE=Marten Mail Help\r\n"
                             "CONTENTS=IDH_CONTENTS\r\n"
                             "ROOT=topics, more\r\n"
                             "BMROOT=art\r\n"
                             "LCID=0x409 0x0 0x0\r\n"
                             "COMPRESS=TRUE\r\n"
                             "[FILES]\r\n"
                             "Mail.rtf   ; the main topics\r\n"
                             "[ALIAS]\r\n"
                             "IDH_SEND = IDH_POST\r\n"
                             "IDH_POST = IDH_OUTBOX\r\n"
                             "IDH_LOOP1 = IDH_LOOP2\r\n"
                             "IDH_LOOP2 = IDH_LOOP1\r\n"
                             "[MAP]\r\n"
                             "topmailxxx0\t7\t;Marten Mail\r\n"
                             "topsendxxx1\t9\t;Sending mail\r\n"
                             "#include <C:\\PROJ\\HELP\\MARTEN.HM>\r\n"
                             "IDH_CONTENTS 100 // the contents\r\n"
                             "IDH_OUTBOX=0x65 /* the outbox,\r\n"
                             "   a comment over two lines */\r\n"
                             "#define IDH_INBOX 102\r\n"
                             "IDH_BAD 12z\r\n"
                             "#include \"gone.h\"\r\n";

TEST(ProjectFileTest, EveryFormOfTheMapIsReadWithItsPlace) {
    testing::TempDir dir;
    std::filesystem::create_directories(dir / "topics");
    std::filesystem::create_directories(dir / "more");
    std::filesystem::create_directories(dir / "ART");
    testing::writeTextFile(dir / "P.HPJ", kProject);
    testing::writeTextFile(dir / "more/marten.hm", "// made from the program's resources\r\n"
                                                   "#ifndef MARTEN_HM\r\n#define MARTEN_HM\r\n"
                                                   "#define HID_FILE_OPEN 0x18100\r\n"
                                                   "HID_FILE_SAVE 0x18101\r\n#endif\r\n");
    const ProjectFile project = ProjectFile::Read(dir / "P.HPJ");
    EXPECT_EQ(project.options().title, "Marten Mail Help");
    EXPECT_EQ(project.options().contents, "IDH_CONTENTS");
    EXPECT_EQ(project.options().locale, "0x409 0x0 0x0");
    EXPECT_EQ(project.options().roots, (Lines{"topics", "more"}));
    EXPECT_EQ(project.sourceFolders(),
              (std::vector<std::filesystem::path>{dir / "topics", dir / "more", dir.path()}));
    ASSERT_EQ(project.files().size(), 1u);
    EXPECT_EQ(project.files()[0].text, "Mail.rtf");
    EXPECT_EQ(mapped(project), (std::vector<Mapped>{
                                   {"topmailxxx0", 0, 0, "P.HPJ:17"},
                                   {"topsendxxx1", 1, 1, "P.HPJ:18"},
                                   {"HID_FILE_OPEN", 0x18100, std::nullopt, "more/marten.hm:4"},
                                   {"HID_FILE_SAVE", 0x18101, std::nullopt, "more/marten.hm:5"},
                                   {"IDH_CONTENTS", 100, std::nullopt, "P.HPJ:20"},
                                   {"IDH_OUTBOX", 0x65, std::nullopt, "P.HPJ:21"},
                                   {"IDH_INBOX", 102, std::nullopt, "P.HPJ:23"},
                               }));
    EXPECT_EQ(project.map()[1].note, "Sending mail");
    EXPECT_EQ(printed(project.problems()),
              (Lines{"P.HPJ:14: the aliases loop: IDH_LOOP1 = IDH_LOOP2 = IDH_LOOP1",
                     "P.HPJ:24: the number 12z of IDH_BAD cannot be read",
                     "P.HPJ:25: cannot find the map file gone.h"}));
}

TEST(ProjectFileTest, AliasChainsAreFollowedAndLoopsRefused) {
    testing::TempDir dir;
    testing::writeTextFile(dir / "P.HPJ", kProject);
    const ProjectFile project = ProjectFile::Read(dir / "P.HPJ");
    EXPECT_EQ(project.resolve("idh_send"), "IDH_OUTBOX");
    EXPECT_EQ(project.resolve("IDH_POST"), "IDH_OUTBOX");
    EXPECT_EQ(project.resolve("IDH_OUTBOX"), "IDH_OUTBOX");
    EXPECT_EQ(project.resolve("IDH_LOOP1"), "IDH_LOOP1"); // refused: no alias
    EXPECT_EQ(project.aliases().size(), 2u);
}

TEST(ProjectFileTest, ContextNumbersAreDecimalOrHexadecimal) {
    const std::vector<std::pair<std::string, std::optional<std::int32_t>>> cases = {
        {"17", 17},         {"0x18100", 0x18100}, {"0X1f", 31}, {"-3", -3}, {"100L", 100},
        {"0xFFFFFFFF", -1}, {"12z", {}},          {"", {}},     {"0x", {}}, {"4294967296", {}},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(ReadContextNumber(text), number) << text;
}

// ---- the sources a project names ---------------------------------------------

TEST(HelpProjectTest, SourcesAreFoundInAnyCaseAndThoseThatCannotBeShownAreNamed) {
    testing::TempDir dir;
    using namespace std::string_literals;
    testing::writeTextFile(dir / "P.HPJ",
                           "[OPTIONS]\r\nCONTENTS=IDH_TWO\r\n[FILES]\r\n"
                           "one.RTF\r\nGONE.RTF\r\nWORD.DOC\r\nPLAIN.TXT\r\nTWO.rtf\r\n"
                           "[ALIAS]\r\nIDH_2 = IDH_TWO\r\ntopfirstxx0 = IDH_ONE\r\n"
                           "[MAP]\r\ntopfirstxx0\t0\t;One\r\nIDH_2 0x20\r\n");
    testing::writeTextFile(dir / "ONE.rtf", "{\\rtf1 #{\\footnote IDH_ONE}One\\par}");
    testing::writeTextFile(dir / "WORD.DOC", "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0"s);
    testing::writeTextFile(dir / "PLAIN.TXT", "Just some text.\r\n");
    testing::writeTextFile(dir / "two.rtf", "{\\rtf1 ${\\footnote No context}A\\par\\page\r\n"
                                            "#{\\footnote IDH_TWO}Two\\par}");
    const HelpProject help = HelpProject::Read(dir / "P.HPJ");
    ASSERT_EQ(help.topicCount(), 3u);
    EXPECT_EQ(help.topicOf("idh_one"), 0u);
    EXPECT_EQ(help.topicOf("IDH_2"), 2u);
    EXPECT_EQ(help.startTopic(), 2u);
    EXPECT_EQ(help.topicOfNumber(0), 0u);    // the "top" entry's position, through its alias
    EXPECT_EQ(help.topicOfNumber(0x20), 2u); // through the alias
    EXPECT_FALSE(help.topicOfNumber(1));
    EXPECT_EQ(help.reportedNumber(0), 0);
    EXPECT_FALSE(help.reportedNumber(2));
    EXPECT_EQ(help.placeOf(2), (SourcePlace{"two.rtf", 1}));
    EXPECT_EQ(printed(help.problems()),
              (Lines{"P.HPJ:5: the source GONE.RTF is missing",
                     "P.HPJ:6: the source WORD.DOC is a Word document, not RTF (save it as Rich "
                     "Text Format)",
                     "P.HPJ:7: the source PLAIN.TXT is not an RTF file"}));
}

} // namespace
} // namespace pathwise::helpsource
