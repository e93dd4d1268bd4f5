// Starting programs from a command line: the name looked up without regard
// to case among the system's programs, the rest of the line as one argument,
// the old platform's answers, and no zombie left behind.

#include "ChildProcess.h"
#include "DesktopClient.h"
#include "TempDir.h"
#include "WaitUntil.h"
#include "window/Messages.h"
#include "window/ProgramStart.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace pathwise::window {
namespace {

namespace fs = std::filesystem;

class ProgramStartTest : public ::testing::Test {
protected:
    pathwise::testing::TempDir dir_;
    fs::path echo_ = dir_ / "echo.txt";

    void SetUp() override { ::setenv("PATHWISE_ECHO_FILE", echo_.c_str(), 1); }
    void TearDown() override {
        ::unsetenv("PATHWISE_ECHO_FILE");
        ::unsetenv("PATHWISE_PROGRAMS");
    }

    std::string echoed() {
        if (!pathwise::testing::waitUntil([&] { return fs::exists(echo_); }))
            return "(nothing)";
        std::ifstream in(echo_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

// Zombie children of this process, from /proc.
int zombieChildren() {
    int zombies = 0;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line) || line.rfind(')') == std::string::npos)
            continue;
        std::istringstream rest(line.substr(line.rfind(')') + 2));
        char state = 0;
        int parent = 0;
        rest >> state >> parent;
        zombies += (state == 'Z' && parent == ::getpid()) ? 1 : 0;
    }
    return zombies;
}

TEST_F(ProgramStartTest, FindsTheProgramInAnotherCaseAndPassesTheRestAsOneArgument) {
    EXPECT_GT(winExec("WINDOW_Echo_Peer   Open  guide.hpj ", SW_SHOWMINIMIZED), 31);
    EXPECT_EQ(echoed(), "argc=2\nargv[1]=Open  guide.hpj \nshow=2\n");
    EXPECT_TRUE(pathwise::testing::waitUntil([] { return zombieChildren() == 0; }));
}

// The echo program never waits for input: its end lets the caller go on.
TEST_F(ProgramStartTest, ALineWithoutArgumentsGivesNone) {
    const auto before = std::chrono::steady_clock::now();
    EXPECT_GT(winExec("window_echo_peer", SW_SHOW), 31);
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
    EXPECT_EQ(echoed(), "argc=1\nshow=5\n");
}

TEST_F(ProgramStartTest, LooksInTheProgramsFolderAndDropsExe) {
    const fs::path folder = dir_ / "programs";
    fs::create_directory(folder);
    fs::copy_file(pathwise::testing::builtProgram("window_echo_peer"), folder / "EchoTool");
    ::setenv("PATHWISE_PROGRAMS", folder.c_str(), 1);
    EXPECT_GT(winExec("echotool.EXE file.gif", SW_SHOWNORMAL), 31);
    EXPECT_EQ(echoed(), "argc=2\nargv[1]=file.gif\nshow=1\n");
}

TEST_F(ProgramStartTest, MissingProgramsAnswerTwo) {
    for (const char* line : {"no_such_program_here arg", "", "   ", "/no/such/path"})
        EXPECT_EQ(winExec(line, SW_SHOW), 2) << line;
}

// As on the old platform, the caller goes on once the started program waits
// for input: its window is there the moment winExec returns.
TEST_F(ProgramStartTest, ReturnsOnceTheStartedProgramWaitsForInput) {
    pathwise::testing::PrivateDesktop desktop;
    auto client = desktop::DesktopClient::connect("STARTER");
    ASSERT_TRUE(client);
    const auto before = std::chrono::steady_clock::now();
    ASSERT_GT(winExec("window_slow_start_peer 700", SW_SHOW), 31);
    EXPECT_GE(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(700));
    const desktop::Hwnd started = (*client)->findWindow("SlowStarter");
    ASSERT_NE(started, 0) << "winExec returned before the program made its window";
    const auto info = (*client)->windowInfo(started);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->title, "clean") << "the start signal stays with the program it was made for";
    (void)(*client)->post(started, WM_CLOSE, 0, 0, {});
}

TEST_F(ProgramStartTest, FallsBackToPath) {
    EXPECT_EQ(findProgram("sh").value_or("").filename(), "sh");
}

} // namespace
} // namespace pathwise::window
