// A program that uses the library from a folder of its own (as the word
// processor and every outside caller do) and is the first on its desktop:
// the library starts the desktop service from where the library lies, and
// without a desktop it says so and keeps nothing.

#include "ChildProcess.h"
#include "LodestarTesting.h"
#include "TempDir.h"
#include "TextFiles.h"
#include "window/Application.h"
#include "window/HeadlessHost.h"

#include <gtest/gtest.h>
#include <string>

namespace pathwise::lodestar {
namespace {

using pathwise::testing::ChildProcess;

TEST(DesktopReach, AProgramOutsideTheBuildFolderStartsTheDesktopAndSharesItsState) {
    pathwise::testing::PrivateDesktop desktop; // nobody is on it yet
    ChildProcess outside(OUTSIDE_CALLER, {"--bare", "register", "/p/elsewhere.HLP", "wait"});
    ASSERT_EQ(outside.expect("wait "), "waiting");

    auto app = window::Application::start("LODESTARTEST", std::make_unique<window::HeadlessHost>());
    ASSERT_TRUE(app) << "the caller started no desktop service";
    EXPECT_STREQ(testing::stateSnapshot()->registeredFile, "/p/elsewhere.HLP");
}

TEST(DesktopReach, WithoutADesktopTheLibrarySaysSoAndKeepsNothing) {
    pathwise::testing::PrivateDesktop desktop;
    const std::string line = "PATHWISE_DESKTOPD=/no/such/service " + std::string(OUTSIDE_CALLER) +
                             " --bare register /p/lost.HLP hfname 2>&1";
    ChildProcess outside("/bin/sh", {"-c", line});
    std::string said;
    while (auto each = outside.readLine())
        said += *each + "\n";
    EXPECT_EQ(outside.wait(), 0);
    EXPECT_TRUE(pathwise::testing::contains(said, "lodestar: no state shared with other programs: "
                                                  "cannot reach the desktop"))
        << said;
    EXPECT_TRUE(pathwise::testing::contains(said, "hfname \n"))
        << "the registration was kept: " << said;
}

} // namespace
} // namespace pathwise::lodestar
