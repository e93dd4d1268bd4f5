// A contents file as a help workshop writes it: books and pages on three
// levels, the commands, malformed lines and a page whose topic is unknown.

#include "ContentsFile.h"
#include "HelpProject.h"
#include "ProjectCheck.h"
#include "TempDir.h"
#include "TextFiles.h"

#include <gtest/gtest.h>

namespace pathwise::helpsource {
namespace {

using Lines = std::vector<std::string>;

const char* const kContents = ":Base MARTEN.HLP>main\r\n"
                              ":Title Marten Mail Help\r\n"
                              "; books first\r\n"
                              ":Index Marten Mail=MARTEN.HLP\r\n"
                              ":Link ADDRESS.HLP\r\n"
                              "1 Marten Mail\r\n"
                              "2 Welcome=IDH_WELCOME\r\n"
                              "2 Sending\r\n"
                              "3 Writing a letter=IDH_WRITE\r\n"
                              "3 The \\= key=IDH_EQUALS>second\r\n"
                              "3 Addresses=IDH_ADDRESS@ADDRESS.HLP\r\n"
                              "3 Postage=IDH_POSTAGE\r\n"
                              "1 Wrong=\r\n"
                              "5 Too deep=IDH_WRITE\r\n"
                              "Welcome=IDH_WELCOME\r\n";

// One line an entry: level, book or page, title, context, file, window.
Lines listed(const ContentsFile& contents) {
    Lines lines;
    for (const ContentsEntry& e : contents.entries())
        lines.push_back(std::to_string(e.level) + (e.book ? " book " : " page ") + e.title + "|" +
                        e.context + "|" + e.file + "|" + e.window);
    return lines;
}

Lines printed(const std::vector<Problem>& problems) {
    Lines lines;
    for (const Problem& problem : problems)
        lines.push_back(ToString(problem));
    return lines;
}

TEST(ContentsFileTest, BooksAndPagesOnThreeLevelsWithTheirProblems) {
    const ContentsFile contents = ContentsFile::Parse(kContents, "MARTEN.CNT");
    EXPECT_EQ(contents.base(), "MARTEN.HLP>main");
    EXPECT_EQ(contents.title(), "Marten Mail Help");
    ASSERT_EQ(contents.indexFiles().size(), 1u);
    EXPECT_EQ(contents.indexFiles()[0].title, "Marten Mail");
    EXPECT_EQ(contents.links().at(0).file, "ADDRESS.HLP");
    EXPECT_EQ(listed(contents), (Lines{
                                    "1 book Marten Mail|||",
                                    "2 page Welcome|IDH_WELCOME||",
                                    "2 book Sending|||",
                                    "3 page Writing a letter|IDH_WRITE||",
                                    "3 page The = key|IDH_EQUALS||second",
                                    "3 page Addresses|IDH_ADDRESS|ADDRESS.HLP|",
                                    "3 page Postage|IDH_POSTAGE||",
                                }));
    EXPECT_EQ(printed(contents.problems()),
              (Lines{"MARTEN.CNT:13: the page Wrong names no topic",
                     "MARTEN.CNT:14: level 5 under level 3",
                     "MARTEN.CNT:15: a contents line begins with a level from 1 to 9: "
                     "Welcome=IDH_WELCOME"}));
}

TEST(ContentsFileTest, TheCheckNamesAPageWhoseTopicNoSourceHas) {
    testing::TempDir dir;
    testing::writeTextFile(dir / "MARTEN.HPJ", "[FILES]\r\nMARTEN.RTF\r\n");
    testing::writeTextFile(dir / "marten.cnt", "1 Mail\r\n2 Welcome=IDH_WELCOME\r\n"
                                               "2 Letters\r\n3 Writing=IDH_WRITE\r\n"
                                               "3 Postage=IDH_POSTAGE\r\n");
    testing::writeTextFile(dir / "MARTEN.RTF",
                           "{\\rtf1 #{\\footnote IDH_WELCOME}Hello\\par\\page\r\n"
                           "#{\\footnote IDH_WRITE}Write\\par}");
    const HelpProject help = HelpProject::Read(dir / "MARTEN.HPJ");
    ASSERT_TRUE(help.contents());
    EXPECT_EQ(help.contents()->entries().size(), 5u);
    EXPECT_EQ(printed(CheckHelpProject(help)),
              (Lines{"marten.cnt:5: the page Postage names the unknown context IDH_POSTAGE"}));
}

} // namespace
} // namespace pathwise::helpsource
