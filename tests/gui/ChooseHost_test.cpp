// Which host and Qt platform the environment chooses. Only the choice is
// checked: no platform plugin is loaded and no compositor is needed.

#include "qt/ChooseHost.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>

namespace pathwise::qt {
namespace {

struct Row {
    const char* name;
    std::map<std::string, std::string> environment;
    HostChoice expected;
};

const HostChoice kHeadless{HostKind::headless, {}, false, false};
const HostChoice kNoDisplay{HostKind::headless, {}, false, true};
const HostChoice kUsersPlatform{HostKind::qt, {}, false, false};
const HostChoice kX11{HostKind::qt, "xcb", false, false};
const HostChoice kWaylandOnly{HostKind::qt, "wayland", true, false};

class ChooseHostTest : public ::testing::TestWithParam<Row> {};

TEST_P(ChooseHostTest, TheEnvironmentDecides) {
    const Row& row = GetParam();
    const auto lookup = [&row](const char* name) -> const char* {
        auto it = row.environment.find(name);
        return it == row.environment.end() ? nullptr : it->second.c_str();
    };
    const HostChoice choice = chooseHostFor(lookup);
    EXPECT_EQ(choice.kind, row.expected.kind);
    EXPECT_EQ(choice.qtPlatform, row.expected.qtPlatform);
    EXPECT_EQ(choice.placementNotice, row.expected.placementNotice);
    EXPECT_EQ(choice.noDisplayNotice, row.expected.noDisplayNotice);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, ChooseHostTest,
    ::testing::Values(
        Row{"NothingSet", {}, kNoDisplay}, Row{"X11Only", {{"DISPLAY", ":0"}}, kX11},
        Row{"WaylandWithXWayland", {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}}, kX11},
        Row{"WaylandOnly", {{"WAYLAND_DISPLAY", "wayland-0"}}, kWaylandOnly},
        Row{"WaylandBesideAnEmptyDisplay",
            {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ""}},
            kWaylandOnly},
        Row{"UsersPlatformAlone", {{"QT_QPA_PLATFORM", "offscreen"}}, kUsersPlatform},
        Row{"UsersPlatformInAWaylandSessionWithX",
            {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}},
            kUsersPlatform},
        Row{"UsersPlatformOnWaylandOnly",
            {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "wayland-0"}},
            kUsersPlatform},
        Row{"EmptyPlatformIsNoChoice",
            {{"QT_QPA_PLATFORM", ""}, {"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}},
            kX11},
        Row{"HeadlessAskedForDespiteADisplay",
            {{"PATHWISE_HOST", "headless"}, {"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}},
            kHeadless},
        Row{"OtherHostWordWithDisplay", {{"PATHWISE_HOST", "qt"}, {"DISPLAY", ":0"}}, kX11},
        Row{"EmptyDisplays", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, kNoDisplay}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlacementNotice, IsOneLineNamedAfterTheProgram) {
    EXPECT_EQ(placementNotice("/usr/local/bin/pathwise"),
              "pathwise: running on Wayland without an X server; the compositor places the "
              "windows");
    EXPECT_EQ(placementNotice(""),
              "running on Wayland without an X server; the compositor places the windows");
}

// Sets this process's environment for one test and puts it back afterwards.
class Environment {
public:
    Environment(std::map<std::string, std::optional<std::string>> values) {
        for (const auto& [name, value] : values) {
            const char* before = std::getenv(name.c_str());
            saved_[name] = before ? std::optional<std::string>(before) : std::nullopt;
            set(name, value);
        }
    }
    ~Environment() {
        for (const auto& [name, value] : saved_)
            set(name, value);
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    static void set(const std::string& name, const std::optional<std::string>& value) {
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
    std::map<std::string, std::optional<std::string>> saved_;
};

// The platform is handed on through the environment, so a program started by
// this one runs on the same platform and does not repeat the notice.
TEST(ChooseHost, WaylandOnlyIsToldOnceAndHandedOn) {
    Environment environment({{"PATHWISE_HOST", std::nullopt},
                             {"QT_QPA_PLATFORM", std::nullopt},
                             {"DISPLAY", std::nullopt},
                             {"WAYLAND_DISPLAY", "wayland-0"}});
    char program[] = "/usr/bin/pathwise";
    char* argv[] = {program, nullptr};
    int argc = 1;

    ::testing::internal::CaptureStderr();
    auto first = chooseHost(argc, argv);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), placementNotice(program) + "\n");
    EXPECT_STREQ(std::getenv("QT_QPA_PLATFORM"), "wayland");
    EXPECT_STREQ(first->name(), "qt");

    ::testing::internal::CaptureStderr();
    auto started = chooseHost(argc, argv);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_STREQ(std::getenv("QT_QPA_PLATFORM"), "wayland");
}

// Without any display the program says once that nothing is shown; the
// programs it starts run headless without a word.
TEST(ChooseHost, NoDisplayIsToldOnceAndTheProgramsStartedRunHeadlessQuietly) {
    Environment environment({{"PATHWISE_HOST", std::nullopt},
                             {"QT_QPA_PLATFORM", std::nullopt},
                             {"DISPLAY", std::nullopt},
                             {"WAYLAND_DISPLAY", std::nullopt},
                             {"PATHWISE_SCREENSHOT", std::nullopt}});
    char program[] = "/usr/bin/pathwise";
    char* argv[] = {program, nullptr};
    int argc = 1;

    ::testing::internal::CaptureStderr();
    auto first = chooseHost(argc, argv);
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(told, noDisplayNotice(program) + "\n");
    EXPECT_EQ(told.rfind("pathwise: no display found", 0), 0u) << told;
    EXPECT_NE(told.find("deskctl"), std::string::npos) << told;
    EXPECT_STREQ(first->name(), "headless");

    ::testing::internal::CaptureStderr();
    auto started = chooseHost(argc, argv);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_STREQ(started->name(), "headless");
}

TEST(ChooseHost, XWaylandIsAskedForQuietly) {
    Environment environment({{"PATHWISE_HOST", std::nullopt},
                             {"QT_QPA_PLATFORM", std::nullopt},
                             {"DISPLAY", ":0"},
                             {"WAYLAND_DISPLAY", "wayland-0"}});
    char program[] = "pathwise";
    char* argv[] = {program, nullptr};
    int argc = 1;

    ::testing::internal::CaptureStderr();
    auto host = chooseHost(argc, argv);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_STREQ(std::getenv("QT_QPA_PLATFORM"), "xcb");
}

} // namespace
} // namespace pathwise::qt
