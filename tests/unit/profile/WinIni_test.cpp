/*
 * Checks where WIN.INI lives and how it is read and written. Each SettingsLocation row sets or
 * unsets three environment variables and expects the settings directory they choose; the scoped
 * objects restore the variables afterwards. The WinIni fixture points PATHWISE_SETTINGS_DIR at a
 * directory that does not yet exist inside a fresh temporary directory, so each test starts with
 * no file.
 */
#include "ScopedEnvironment.h"
#include "TempDirectory.h"
#include "profile/WinIni.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

namespace pathwise::profile {
namespace {

using testing::readText;
using testing::ScopedEnvironment;
using testing::TempDirectory;
using testing::writeText;

using Variable = std::optional<std::string>;

struct LocationRow {
    const char* name;
    Variable settingsDir;
    Variable configHome;
    Variable home;
    std::filesystem::path expected;
};

// Tests are listed by the row's name.
void PrintTo(const LocationRow& row, std::ostream* os) {
    *os << row.name;
}

class SettingsLocation : public ::testing::TestWithParam<LocationRow> {};

TEST_P(SettingsLocation, FollowsTheEnvironment) {
    const auto& row = GetParam();
    const ScopedEnvironment settings("PATHWISE_SETTINGS_DIR", row.settingsDir);
    const ScopedEnvironment config("XDG_CONFIG_HOME", row.configHome);
    const ScopedEnvironment home("HOME", row.home);
    EXPECT_EQ(settingsDirectory(), row.expected);
    EXPECT_EQ(winIniPath(), row.expected / "WIN.INI");
}

// The directory comes from PATHWISE_SETTINGS_DIR, else from an absolute XDG_CONFIG_HOME plus
// "pathwise", else from HOME plus ".config/pathwise". An empty value counts as unset.
INSTANTIATE_TEST_SUITE_P(
    Environment, SettingsLocation,
    ::testing::Values(
        LocationRow{"SettingsVariableFirst", "/s", "/x", "/h", "/s"},
        LocationRow{"ThenXdgConfigHome", std::nullopt, "/x", "/h", "/x/pathwise"},
        LocationRow{"ThenHome", std::nullopt, std::nullopt, "/h", "/h/.config/pathwise"},
        LocationRow{"EmptyVariablesCountAsUnset", "", "", "/h", "/h/.config/pathwise"},
        LocationRow{"RelativeXdgConfigHomeIgnored", std::nullopt, "rel", "/h",
                    "/h/.config/pathwise"}),
    [](const auto& info) { return info.param.name; });

// Members are built in declaration order, so dir exists before the paths below are taken from it.
// They are destroyed in reverse, so the variables are restored before the directory is removed.
class WinIni : public ::testing::Test {
protected:
    TempDirectory dir;
    ScopedEnvironment runtimeVariable{"XDG_RUNTIME_DIR", dir.path().string()};
    std::filesystem::path settings = dir / "deep" / "settings";
    ScopedEnvironment variable{"PATHWISE_SETTINGS_DIR", settings.string()};
};

TEST_F(WinIni, FirstWriteCreatesDirectoryAndFile) {
    ASSERT_TRUE(writeProfileString("LODESTAR", "UseColours", "1"));
    EXPECT_EQ(readText(settings / "WIN.INI"), "[LODESTAR]\nUseColours=1\n");
    // Section and key are matched without regard to case.
    EXPECT_EQ(getProfileInt("lodestar", "usecolours", 0), 1);
    EXPECT_EQ(getProfileString("LODESTAR", "UseColours", "", 8), "1");
}

TEST_F(WinIni, ReadsWithoutAFileGiveDefaults) {
    EXPECT_EQ(getProfileString("Windows Help", "JumpColor", "0,128,0", 25), "0,128,0");
    EXPECT_EQ(getProfileInt("Microsoft Word 2.0", "XPos", 110), 110);
    // Reading alone leaves the settings directory uncreated.
    EXPECT_FALSE(std::filesystem::exists(settings));
}

TEST_F(WinIni, DeleteAndFlushCreateNothing) {
    EXPECT_TRUE(writeProfileString("LODESTAR", "UseColours", std::nullopt));
    EXPECT_TRUE(writeProfileString(std::nullopt, std::nullopt, std::nullopt));
    EXPECT_FALSE(std::filesystem::exists(settings / "WIN.INI"));
}

// A new key goes after the last key of its section. The other lines, the blank line and the \r\n
// line ends stay as they were.
TEST_F(WinIni, WritesKeepTheRestOfTheFile) {
    std::filesystem::create_directories(settings);
    writeText(settings / "WIN.INI",
              "[windows]\r\nload=\r\n\r\n[Windows Help]\r\nJumpColor=0,128,0\r\n");
    ASSERT_TRUE(writeProfileString("Windows Help", "PopupColor", "1,2,3"));
    EXPECT_EQ(
        readText(settings / "WIN.INI"),
        "[windows]\r\nload=\r\n\r\n[Windows Help]\r\nJumpColor=0,128,0\r\nPopupColor=1,2,3\r\n");
}

} // namespace
} // namespace pathwise::profile
