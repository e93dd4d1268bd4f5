// Which host the environment chooses.

#include "qt/ChooseHost.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace pathwise::qt {
namespace {

struct Row {
    const char* name;
    std::map<std::string, std::string> environment;
    HostKind expected;
};

class ChooseHostTest : public ::testing::TestWithParam<Row> {};

TEST_P(ChooseHostTest, TheEnvironmentDecides) {
    const Row& row = GetParam();
    const auto lookup = [&row](const char* name) -> const char* {
        auto it = row.environment.find(name);
        return it == row.environment.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(chooseHostKind(lookup), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, ChooseHostTest,
    ::testing::Values(
        Row{"NothingSet", {}, HostKind::headless},
        Row{"X11Display", {{"DISPLAY", ":0"}}, HostKind::qt},
        Row{"WaylandDisplay", {{"WAYLAND_DISPLAY", "wayland-0"}}, HostKind::qt},
        Row{"QtPlatformNamed", {{"QT_QPA_PLATFORM", "offscreen"}}, HostKind::qt},
        Row{"HeadlessAskedForDespiteADisplay",
            {{"PATHWISE_HOST", "headless"}, {"DISPLAY", ":0"}},
            HostKind::headless},
        Row{"OtherHostWordWithDisplay", {{"PATHWISE_HOST", "qt"}, {"DISPLAY", ":0"}}, HostKind::qt},
        Row{"EmptyDisplay", {{"DISPLAY", ""}}, HostKind::headless}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace pathwise::qt
