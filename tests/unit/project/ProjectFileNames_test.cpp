#include "project/ProjectFileNames.h"
#include "project/ProjectFiles.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace pathwise::tracker {
namespace {

struct NameRow {
    const char* name;
    std::string helpFile;
    std::string projectFile;
    std::string baseName;
};

void PrintTo(const NameRow& row, std::ostream* os) {
    *os << row.name;
}

class ProjectFileNames : public ::testing::TestWithParam<NameRow> {};

TEST_P(ProjectFileNames, FollowTheHelpFile) {
    const auto& row = GetParam();
    EXPECT_EQ(SiblingFileName(row.helpFile, "HPJ"), row.projectFile);
    EXPECT_EQ(BaseNameOf(row.helpFile), row.baseName);
}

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

TEST(ProjectFiles, SecondaryNameFollowsHelpFileName) {
    ProjectFiles files;
    files.SetHelpFileName("/help/DEMO.HLP");
    EXPECT_EQ(files.SecondaryHelpFileName, "/help/DEMO.HLP>second");
}

} // namespace
} // namespace pathwise::tracker
