#include "ScopedEnvironment.h"
#include "TempDirectory.h"
#include "profile/PrivateProfile.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace pathwise::profile {
namespace {

using namespace std::string_literals;
using testing::readText;
using testing::ScopedEnvironment;
using testing::TempDirectory;
using testing::writeText;

using Name = std::optional<std::string_view>;
constexpr std::nullopt_t none = std::nullopt;

class ProfileFile : public ::testing::Test {
protected:
    TempDirectory runtime; // lock files go here, not into a shared directory
    ScopedEnvironment runtimeVariable{"XDG_RUNTIME_DIR", runtime.path().string()};
    TempDirectory dir;
    std::filesystem::path file = dir / "settings.ini";
};

// Reading text.

struct ReadRow {
    const char* name;
    std::optional<std::string> contents; // none: the file is missing
    Name section;
    Name key;
    std::string_view defaultValue;
    std::size_t size;
    std::string expected;
};

// Tests are listed by the row's name.
void PrintTo(const ReadRow& row, std::ostream* os) {
    *os << row.name;
}

class ReadText : public ProfileFile, public ::testing::WithParamInterface<ReadRow> {};

TEST_P(ReadText, GivesValueOrDefault) {
    const auto& row = GetParam();
    if (row.contents)
        writeText(file, *row.contents);
    EXPECT_EQ(getPrivateProfileString(row.section, row.key, row.defaultValue, row.size, file),
              row.expected);
}

const std::string colours = "[Colours]\nJump = 0,128,0\nPopup=\nMacro=12345678\n[Other]\nx=1\n";

INSTANTIATE_TEST_SUITE_P(
    Values, ReadText,
    ::testing::Values(
        ReadRow{"MissingFileGivesDefault", none, "Colours", "Jump", "dflt", 64, "dflt"},
        ReadRow{"MissingSectionGivesDefault", colours, "Nothing", "Jump", "dflt", 64, "dflt"},
        ReadRow{"MissingKeyGivesDefault", colours, "Colours", "Nothing", "dflt", 64, "dflt"},
        ReadRow{"ValueIgnoringCase", colours, "COLOURS", "jump", "dflt", 64, "0,128,0"},
        ReadRow{"EmptyValueIsNotDefault", colours, "Colours", "Popup", "dflt", 64, ""},
        ReadRow{"TruncatedToSizeLessOne", colours, "Colours", "Macro", "", 4, "123"},
        ReadRow{"ExactFit", colours, "Colours", "Macro", "", 9, "12345678"},
        ReadRow{"SizeOneHoldsNothing", colours, "Colours", "Macro", "", 1, ""},
        ReadRow{"SizeZeroHoldsNothing", colours, "Colours", "Macro", "", 0, ""},
        ReadRow{"DefaultTruncatedToo", colours, "Colours", "Nothing", "default", 4, "def"},
        ReadRow{"KeysOfSection", colours, "colours", none, "", 64, "Jump\0Popup\0Macro\0"s},
        ReadRow{"KeysThatFitWhole", colours, "Colours", none, "", 12, "Jump\0Popup\0"s},
        ReadRow{"KeysOfMissingSection", colours, "Nothing", none, "dflt", 64, ""},
        ReadRow{"SectionNames", colours, none, none, "", 64, "Colours\0Other\0"s},
        ReadRow{"BinaryFileReadsSafely", "\0\xff[\0]\n=\0\n\r\r"s, "Colours", "Jump", "dflt", 64,
                "dflt"},
        ReadRow{"NulInsideValueIsKept", "[A]\nk=a\0b\n"s, "A", "k", "", 64, "a\0b"s}),
    [](const auto& info) { return info.param.name; });

TEST_F(ProfileFile, ReadingADirectoryGivesDefault) {
    EXPECT_EQ(getPrivateProfileString("A", "k", "dflt", 64, dir.path()), "dflt");
}

TEST_F(ProfileFile, ReadingAVeryLongLineGivesItsValue) {
    const std::string value(200000, 'v');
    writeText(file, "[A]\nk=" + value);
    EXPECT_EQ(getPrivateProfileString("A", "k", "", value.size() + 1, file), value);
}

// Reading numbers.

struct IntRow {
    const char* name;
    std::string contents;
    int defaultValue;
    int expected;
};

void PrintTo(const IntRow& row, std::ostream* os) {
    *os << row.name;
}

class ReadInt : public ProfileFile, public ::testing::WithParamInterface<IntRow> {};

TEST_P(ReadInt, GivesLeadingNumberOrDefault) {
    writeText(file, GetParam().contents);
    EXPECT_EQ(getPrivateProfileInt("lodestar", "numlevels", GetParam().defaultValue, file),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ReadInt,
    ::testing::Values(IntRow{"Number", "[LODESTAR]\nNumLevels=5\n", 7, 5},
                      IntRow{"BlanksAround", "[LODESTAR]\nNumLevels = 5 \r\n", 7, 5},
                      IntRow{"LeadingDigitsOnly", "[LODESTAR]\nNumLevels=16px\n", 7, 16},
                      IntRow{"Negative", "[LODESTAR]\nNumLevels=-2\n", 7, -2},
                      IntRow{"NoDigitGivesDefault", "[LODESTAR]\nNumLevels=many\n", 7, 7},
                      IntRow{"EmptyGivesDefault", "[LODESTAR]\nNumLevels=\n", 7, 7},
                      IntRow{"AbsentGivesDefault", "[LODESTAR]\nOther=3\n", 7, 7},
                      IntRow{"MissingFileGivesDefault", "", 7, 7}),
    [](const auto& info) { return info.param.name; });

// Writing.

struct WriteRow {
    const char* name;
    std::optional<std::string> before; // none: the file is missing
    Name section;
    Name key;
    Name value;
    std::optional<std::string> after; // none: the file is still missing
    bool accepted = true;
};

void PrintTo(const WriteRow& row, std::ostream* os) {
    *os << row.name;
}

class Write : public ProfileFile, public ::testing::WithParamInterface<WriteRow> {};

TEST_P(Write, LeavesTheExpectedBytes) {
    const auto& row = GetParam();
    if (row.before)
        writeText(file, *row.before);
    EXPECT_EQ(writePrivateProfileString(row.section, row.key, row.value, file), row.accepted);
    if (row.after)
        EXPECT_EQ(readText(file), *row.after);
    else
        EXPECT_FALSE(std::filesystem::exists(file));
}

const std::string crlf = "[A]\r\nx=1\r\nk=old\r\n\r\n[B]\r\ny=2\r\n";
const std::string mixed = "; mixed\r\n[A]\nx=1\r\n\n[B]\r\nold=1\ny=2";

INSTANTIATE_TEST_SUITE_P(
    Changes, Write,
    ::testing::Values(
        WriteRow{"CreatesMissingFile", none, "A", "k", "v", "[A]\nk=v\n"},
        WriteRow{"ReplacesInCrlfFile", crlf, "a", "K", "new",
                 "[A]\r\nx=1\r\nk=new\r\n\r\n[B]\r\ny=2\r\n"},
        WriteRow{"AppendsInCrlfFile", crlf, "B", "z", "3",
                 "[A]\r\nx=1\r\nk=old\r\n\r\n[B]\r\ny=2\r\nz=3\r\n"},
        WriteRow{"AddsSectionToCrlfFile", crlf, "C", "z", "3",
                 "[A]\r\nx=1\r\nk=old\r\n\r\n[B]\r\ny=2\r\n\r\n[C]\r\nz=3\r\n"},
        WriteRow{"ReplacesInMixedFile", mixed, "B", "old", "new",
                 "; mixed\r\n[A]\nx=1\r\n\n[B]\r\nold=new\ny=2"},
        WriteRow{"AppendsInMixedFile", mixed, "A", "k", "v",
                 "; mixed\r\n[A]\nx=1\r\nk=v\r\n\n[B]\r\nold=1\ny=2"},
        WriteRow{"AppendsAfterUnterminatedLine", mixed, "B", "k", "v",
                 "; mixed\r\n[A]\nx=1\r\n\n[B]\r\nold=1\ny=2\r\nk=v\r\n"},
        WriteRow{"DeletesKey", crlf, "A", "x", none, "[A]\r\nk=old\r\n\r\n[B]\r\ny=2\r\n"},
        WriteRow{"DeletesSection", crlf, "A", none, none, "[B]\r\ny=2\r\n"},
        WriteRow{"DeletesSectionIgnoringValue", crlf, "b", none, "ignored",
                 "[A]\r\nx=1\r\nk=old\r\n\r\n"},
        WriteRow{"DeletingAbsentKeyChangesNothing", mixed, "A", "nothing", none, mixed},
        WriteRow{"DeletingInMissingFileCreatesNothing", none, "A", "k", none, none},
        WriteRow{"FlushChangesNothing", mixed, none, none, none, mixed},
        WriteRow{"FlushCreatesNothing", none, none, none, none, none}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Refusals, Write,
    ::testing::Values(WriteRow{"ValueWithLf", crlf, "A", "k", "a\nb", crlf, false},
                      WriteRow{"ValueWithCr", crlf, "A", "k", "a\r", crlf, false},
                      WriteRow{"ValueWithNul", crlf, "A", "k", std::string_view("a\0b", 3), crlf,
                               false},
                      WriteRow{"KeyWithLineBreak", crlf, "A", "k\r\nz", "v", crlf, false},
                      WriteRow{"KeyWithEquals", crlf, "A", "k=", "v", crlf, false},
                      WriteRow{"SectionWithBracket", crlf, "A]", "k", "v", crlf, false},
                      WriteRow{"SectionWithLineBreak", crlf, "A\n", none, none, crlf, false},
                      WriteRow{"KeyWithoutSection", crlf, none, "k", "v", crlf, false},
                      WriteRow{"ValueWithoutSection", crlf, none, none, "v", crlf, false},
                      WriteRow{"RefusalCreatesNoFile", none, "A", "k", "a\nb", none, false}),
    [](const auto& info) { return info.param.name; });

// A help project file: a write to its LODESTAR section leaves every other
// section, its map lines included, byte for byte.

const std::string projectHead = "; Help project of the sample manual\r\n"
                                "[OPTIONS]\r\n"
                                "TITLE=Sample Manual\r\n"
                                "COMPRESS=false\r\n"
                                "\r\n"
                                "[FILES]\r\n"
                                "manual.rtf\r\n"
                                "glossary.rtf\r\n"
                                "\r\n"
                                "[MAP]\r\n"
                                "topmanual00\t0\t;Overview\r\n"
                                "topmanual01\t1\t;Getting started\r\n"
                                "topabcdefg0\t0\t;Title\r\n"
                                "\r\n";
const std::string projectTail = "[KEYWORDS]\r\n"
                                "overview\ttopmanual00\r\n"
                                "start\ttopmanual01";

struct ProjectRow {
    const char* name;
    Name key;
    Name value;
    std::string lodestarAfter;
};

void PrintTo(const ProjectRow& row, std::ostream* os) {
    *os << row.name;
}

class HelpProject : public ProfileFile, public ::testing::WithParamInterface<ProjectRow> {};

TEST_P(HelpProject, OtherSectionsSurviveAWriteToLodestar) {
    const std::string lodestar = "[LODESTAR]\r\n"
                                 "NumLevels=3\r\n"
                                 "NumGroups=1\r\n"
                                 "TopicGroup0=Basics::->topmanual00 topmanual01\r\n"
                                 "\r\n";
    writeText(file, projectHead + lodestar + projectTail);
    ASSERT_TRUE(writePrivateProfileString("LODESTAR", GetParam().key, GetParam().value, file));
    EXPECT_EQ(readText(file), projectHead + GetParam().lodestarAfter + projectTail);
}

INSTANTIATE_TEST_SUITE_P(
    Writes, HelpProject,
    ::testing::Values(ProjectRow{"ReplaceNumGroups", "numgroups", "2",
                                 "[LODESTAR]\r\n"
                                 "NumLevels=3\r\n"
                                 "NumGroups=2\r\n"
                                 "TopicGroup0=Basics::->topmanual00 topmanual01\r\n"
                                 "\r\n"},
                      ProjectRow{"AddTopicGroup", "TopicGroup1", "More::->topabcdefg0",
                                 "[LODESTAR]\r\n"
                                 "NumLevels=3\r\n"
                                 "NumGroups=1\r\n"
                                 "TopicGroup0=Basics::->topmanual00 topmanual01\r\n"
                                 "TopicGroup1=More::->topabcdefg0\r\n"
                                 "\r\n"},
                      ProjectRow{"DeleteTopicGroup", "TopicGroup0", none,
                                 "[LODESTAR]\r\n"
                                 "NumLevels=3\r\n"
                                 "NumGroups=1\r\n"
                                 "\r\n"},
                      ProjectRow{"DeleteSection", none, none, ""}),
    [](const auto& info) { return info.param.name; });

TEST_F(ProfileFile, HelpProjectMapLinesAreNotKeys) {
    writeText(file, projectHead + projectTail);
    EXPECT_EQ(getPrivateProfileString("MAP", none, "", 256, file), "");
    EXPECT_EQ(getPrivateProfileString("OPTIONS", "title", "", 256, file), "Sample Manual");
}

TEST_F(ProfileFile, NewProjectSectionGoesAtTheEnd) {
    writeText(file, projectHead + projectTail);
    ASSERT_TRUE(writePrivateProfileString("LODESTAR", "NumGroups", "0", file));
    EXPECT_EQ(readText(file), projectHead + projectTail + "\r\n\r\n[LODESTAR]\r\nNumGroups=0\r\n");
}

// The file itself.

mode_t permissionBits(const std::filesystem::path& path) {
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return st.st_mode & 07777;
}

TEST_F(ProfileFile, KeepsPermissionBits) {
    writeText(file, "[A]\nk=1\n");
    ::chmod(file.c_str(), 0640);
    ASSERT_TRUE(writePrivateProfileString("A", "k", "2", file));
    EXPECT_EQ(permissionBits(file), 0640u);
}

// A file marked read-only is left as it is, even by the superuser, and the
// write says it failed.
TEST_F(ProfileFile, AReadOnlyFileIsNotReplaced) {
    writeText(file, "[A]\nk=1\n");
    ::chmod(file.c_str(), 0444);
    EXPECT_FALSE(writePrivateProfileString("A", "k", "2", file));
    EXPECT_EQ(readText(file), "[A]\nk=1\n");
    EXPECT_EQ(permissionBits(file), 0444u);
    std::vector<std::filesystem::path> entries(std::filesystem::directory_iterator(dir.path()), {});
    EXPECT_EQ(entries, std::vector<std::filesystem::path>{file}) << "no temporary file left";
}

TEST_F(ProfileFile, LeavesNothingBesideTheFile) {
    ASSERT_TRUE(writePrivateProfileString("A", "k", "1", file));
    ASSERT_TRUE(writePrivateProfileString("A", "k", "2", file));
    std::vector<std::filesystem::path> entries(std::filesystem::directory_iterator(dir.path()), {});
    EXPECT_EQ(entries, std::vector<std::filesystem::path>{file});
}

TEST_F(ProfileFile, LockFilesLiveInAPrivateDirectory) {
    ASSERT_TRUE(writePrivateProfileString("A", "k", "1", file));
    const auto locks = runtime / "pathwise-locks";
    EXPECT_EQ(permissionBits(locks), 0700u);
    std::vector<std::filesystem::path> entries(std::filesystem::directory_iterator(locks), {});
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].extension(), ".lock");
}

TEST_F(ProfileFile, WritesThroughASymbolicLink) {
    const auto link = dir / "link.ini";
    writeText(file, "[A]\nk=1\n");
    std::filesystem::create_symlink(file, link);
    ASSERT_TRUE(writePrivateProfileString("A", "k", "2", link));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(readText(file), "[A]\nk=2\n");
}

TEST_F(ProfileFile, WriteIntoMissingDirectoryFails) {
    EXPECT_FALSE(writePrivateProfileString("A", "k", "1", dir / "missing" / "settings.ini"));
}

TEST_F(ProfileFile, WriteOverADirectoryFails) {
    EXPECT_FALSE(writePrivateProfileString("A", "k", "1", dir.path()));
}

// Two programs counting up different keys of one file lose no write: each
// read-modify-write of the file holds the lock.

void countUp(const std::filesystem::path& file, const char* key, int times) {
    for (int i = 0; i < times; ++i) {
        const int n = getPrivateProfileInt("Counters", key, 0, file);
        if (!writePrivateProfileString("Counters", key, std::to_string(n + 1), file))
            ::_exit(1);
    }
    ::_exit(0);
}

TEST_F(ProfileFile, ConcurrentProgramsLoseNoWrite) {
    constexpr int times = 150;
    const std::vector<const char*> keys{"First", "Second"};
    std::vector<pid_t> children;
    for (const char* key : keys) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0)
            countUp(file, key, times);
        children.push_back(pid);
    }
    for (const pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    for (const char* key : keys)
        EXPECT_EQ(getPrivateProfileInt("Counters", key, -1, file), times) << key;
}

} // namespace
} // namespace pathwise::profile
