/*
 * Checks how the names of a help file's companion files are derived, first as plain string rules
 * and then against real files in a temporary folder. Table rows feed a help-file path through
 * SiblingFileName, BaseNameOf and FindSiblingFile and compare the results with the expected names.
 * A last test checks the secondary help file name that ProjectFiles builds when the help file name
 * is set.
 */
#include "TempDir.h"
#include "TextFiles.h"
#include "project/ProjectFileNames.h"
#include "project/ProjectFiles.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace pathwise::tracker {
namespace {

// One case: a help-file path, the project-file name SiblingFileName should derive from it, and the
// base name BaseNameOf should give.
struct NameRow {
    const char* name;
    std::string helpFile;
    std::string projectFile;
    std::string baseName;
};

// Lets gtest print a failing row by its name instead of dumping its fields.
void PrintTo(const NameRow& row, std::ostream* os) {
    *os << row.name;
}

class ProjectFileNames : public ::testing::TestWithParam<NameRow> {};

TEST_P(ProjectFileNames, FollowTheHelpFile) {
    const auto& row = GetParam();
    EXPECT_EQ(SiblingFileName(row.helpFile, "HPJ"), row.projectFile);
    EXPECT_EQ(BaseNameOf(row.helpFile), row.baseName);
}

// In these rows only the last path part is searched for a dot, and "HPJ" is appended in the case
// given: "/help/my.demo.hlp" becomes "/help/my.demo.HPJ". With no dot in that part the directory
// is dropped as well, so "/my.help/DEMO" gives just "HPJ" while its base name is still "DEMO".
INSTANTIATE_TEST_SUITE_P(
    Rows, ProjectFileNames,
    ::testing::Values(
        NameRow{"ExtensionReplaced", "/help/DEMO.HLP", "/help/DEMO.HPJ", "DEMO"},
        NameRow{"LastDotStartsExtension", "/help/my.demo.hlp", "/help/my.demo.HPJ", "my.demo"},
        NameRow{"NameWithoutDirectory", "DEMO.HLP", "DEMO.HPJ", "DEMO"},
        NameRow{"NoDotGivesBareExtension", "DEMO", "HPJ", "DEMO"},
        NameRow{"DotInDirectoryIsNoExtension", "/my.help/DEMO", "HPJ", "DEMO"},
        NameRow{"LongNameKeptWhole", "/a/very/long/directory/name/ManualOfTheBakery.HLP",
                "/a/very/long/directory/name/ManualOfTheBakery.HPJ", "ManualOfTheBakery"},
        NameRow{"TrailingDot", "/help/DEMO.", "/help/DEMO.HPJ", "DEMO"},
        NameRow{"EmptyName", "", "HPJ", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// One case: the files written beside guide.hlp, and the name FindSiblingFile must return for the
// "HPJ" sibling.
struct SiblingRow {
    const char* name;
    std::vector<std::string> files; // in the help file's folder
    std::string found;              // the file found for GUIDE.HLP's project
};

void PrintTo(const SiblingRow& row, std::ostream* os) {
    *os << row.name;
}

class SiblingOnDisk : public ::testing::TestWithParam<SiblingRow> {};

TEST_P(SiblingOnDisk, IsFoundWithoutRegardToLetterCase) {
    const auto& row = GetParam();
    testing::TempDir folder;
    for (const auto& file : row.files)
        testing::writeTextFile(folder / file, "[MAP]\n");
    // The help file itself is never written; only the listed siblings exist in the folder.
    const std::string help = (folder / "guide.hlp").string();
    EXPECT_EQ(FindSiblingFile(help, "HPJ"), (folder / row.found).string());
}

// A file whose name differs only in letter case is found. When none matches, even a near name like
// "guides.hpj", the derived name "guide.HPJ" comes back although no such file exists.
INSTANTIATE_TEST_SUITE_P(
    Rows, SiblingOnDisk,
    ::testing::Values(SiblingRow{"AsDerived", {"guide.HPJ", "guide.hpj"}, "guide.HPJ"},
                      SiblingRow{"InOtherLetterCase", {"GUIDE.hpj", "other.hpj"}, "GUIDE.hpj"},
                      SiblingRow{"MissingNamesTheDerivedName", {"guide.key"}, "guide.HPJ"},
                      SiblingRow{"AnotherStemIsNoMatch", {"guides.hpj"}, "guide.HPJ"}),
    [](const auto& info) { return std::string(info.param.name); });

// A folder that cannot be listed also falls back to the derived name, here with "KEY" as the
// extension.
TEST(SiblingOnDisk, AMissingFolderNamesTheDerivedName) {
    EXPECT_EQ(FindSiblingFile("/nonexistent/guide.hlp", "KEY"), "/nonexistent/guide.KEY");
}

// The secondary name is the full help file name with ">second" appended.
TEST(ProjectFiles, SecondaryNameFollowsHelpFileName) {
    ProjectFiles files;
    files.SetHelpFileName("/help/DEMO.HLP");
    EXPECT_EQ(files.SecondaryHelpFileName, "/help/DEMO.HLP>second");
}

} // namespace
} // namespace pathwise::tracker
