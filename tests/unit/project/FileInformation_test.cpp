// The file information: the packed time stamp of the help file, the box's
// text in both modes, and what the file system tells of a real file.

#include "TempDir.h"
#include "TextFiles.h"
#include "project/FileInformation.h"

#include <ctime>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace pathwise::tracker {
namespace {

// Builds a broken-down local time from calendar numbers. tm counts years from 1900 and months from
// 0, and tm_isdst -1 lets mktime work out daylight saving itself.
std::tm localTime(int year, int month, int day, int hour, int minute, int second = 0) {
    std::tm at{};
    at.tm_year = year - 1900;
    at.tm_mon = month - 1;
    at.tm_mday = day;
    at.tm_hour = hour;
    at.tm_min = minute;
    at.tm_sec = second;
    at.tm_isdst = -1;
    return at;
}

// The low five bits of the time word (17 here) have no field in FileStamp, whose order is hour,
// minute, day, month, year.
TEST(FileStamp, UnpacksTheBitsOfTheTimeAndTheDate) {
    // 9:05 on 3 December 1993: hour 9 in bits 11-15, minute 5 in bits 5-10;
    // year 13 after 1980 in bits 9-15, month 12 in bits 5-8, day 3 in bits 0-4.
    const PackedFileTime packed{static_cast<std::uint16_t>(9 << 11 | 5 << 5 | 17),
                                static_cast<std::uint16_t>(13 << 9 | 12 << 5 | 3)};
    EXPECT_EQ(UnpackFileTime(packed), (FileStamp{9, 5, 3, 12, 1993}));
}

struct StampRow {
    const char* name;
    std::tm local;
    FileStamp shown;
};

class FileStampPack : public ::testing::TestWithParam<StampRow> {};

// Packs a local time and unpacks it again, so each row shows what survives the packing.
TEST_P(FileStampPack, ShowsWhatThePackedStampHolds) {
    EXPECT_EQ(UnpackFileTime(PackFileTime(GetParam().local)), GetParam().shown);
}

// Seconds are dropped, so 9:05:59 shows as 9:05. The seven year bits hold 0 to 127, so years run
// from 1980 to 2107; a time outside that range becomes the first minute of 1980 or the last minute
// of 2107.
INSTANTIATE_TEST_SUITE_P(
    Times, FileStampPack,
    ::testing::Values(
        StampRow{"FivePastNine", localTime(1993, 12, 3, 9, 5, 59), {9, 5, 3, 12, 1993}},
        StampRow{"LastMinuteOfTheDay", localTime(2024, 2, 29, 23, 59), {23, 59, 29, 2, 2024}},
        StampRow{"BeforeTheFirstYearIsItsStart", localTime(1975, 6, 1, 12, 0), {0, 0, 1, 1, 1980}},
        StampRow{"AfterTheLastYearIsItsEnd", localTime(2150, 6, 1, 12, 0), {23, 59, 31, 12, 2107}}),
    [](const auto& info) { return std::string(info.param.name); });

// The facts pair a size in bytes with a packed write time. The same values feed both text modes.
FileInformationValues demoValues() {
    return FileInformationValues{.helpFile = "/home/ann/help/DEMO.HLP",
                                 .facts = {12345, PackFileTime(localTime(1993, 12, 3, 9, 5))},
                                 .projectFile = "/home/ann/help/DEMO.HPJ",
                                 .topicCount = 24,
                                 .numLevels = 7,
                                 .topicGroups = 2};
}

// Lines are joined by \n, with a tab between label and value. Minutes are not zero padded, and the
// date reads day/month/year.
TEST(FileInformationText, NormalModeNamesTheHelpFileTheProjectFileAndTheGroups) {
    EXPECT_EQ(FileInformationText(demoValues(), false), "Help File:\t/home/ann/help/DEMO.HLP\n"
                                                        "Help File Size:\t12345 bytes\n"
                                                        "Created at:\t9:5, on 3/12/1993\n"
                                                        "Project File:\t/home/ann/help/DEMO.HPJ\n"
                                                        "Total topics:\t24\n"
                                                        "Total levels:\t7\n"
                                                        "No. topic groups:\t2");
}

// With true, the help file gets the project-file label, and the lines for the project file and the
// topic groups are left out.
TEST(FileInformationText, CompanionModesCallTheHelpFileTheProjectFileAndStopAtTheLevels) {
    EXPECT_EQ(FileInformationText(demoValues(), true),
              "Help Project File:\t/home/ann/help/DEMO.HLP\n"
              "File Size:\t12345 bytes\n"
              "Created at:\t9:5, on 3/12/1993\n"
              "Total topics:\t24\n"
              "Total levels:\t7");
}

// A 300-character directory name must appear in full, followed by its line end.
TEST(FileInformationText, APathLongerThanTheOldBoxesIsKeptWhole) {
    FileInformationValues values = demoValues();
    values.helpFile = "/" + std::string(300, 'd') + "/DEMO.HLP";
    EXPECT_NE(FileInformationText(values, false).find(values.helpFile + "\n"), std::string::npos);
}

TEST(HelpFileFacts, AreTheSizeAndTheLastWriteTimeOfTheFile) {
    testing::TempDir dir;
    const auto file = dir / "DEMO.HLP";
    testing::writeTextFile(file, std::string(1234, 'x'));
    std::tm written = localTime(1993, 12, 3, 9, 5, 30);
    // Sets both the access time and the modification time to 9:05:30 on 3 December 1993; the
    // packed stamp keeps only the minute.
    const timespec times[2] = {{std::mktime(&written), 0}, {std::mktime(&written), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);

    const auto facts = ReadHelpFileFacts(file);
    ASSERT_TRUE(facts);
    EXPECT_EQ(facts->size, 1234);
    EXPECT_EQ(UnpackFileTime(facts->written), (FileStamp{9, 5, 3, 12, 1993}));
}

// A missing path, a directory and an empty path each give no facts rather than a size of zero.
TEST(HelpFileFacts, AreNothingForAMissingFileOrAFolder) {
    testing::TempDir dir;
    EXPECT_FALSE(ReadHelpFileFacts(dir / "MISSING.HLP"));
    EXPECT_FALSE(ReadHelpFileFacts(dir.path()));
    EXPECT_FALSE(ReadHelpFileFacts(""));
}

} // namespace
} // namespace pathwise::tracker
