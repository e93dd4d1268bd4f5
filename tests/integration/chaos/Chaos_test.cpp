// The whole system on one desktop while programs die at any moment: the help
// viewer, the tracker and three programs that call the library and write
// settings run headless, and a driver kills one of them with SIGKILL at
// random moments and starts it again, sending to every program between the
// kills. At the end the service is alive, every program answers a send
// within the bound, the library's shared state is whole and follows the live
// tracker, nothing of the desktop is left once every program has ended, and
// WIN.INI and the help project file hold every value whose write completed.
//
// PATHWISE_CHAOS_SECONDS sets how long the kills go on (default 40);
// PATHWISE_CHAOS_SEED repeats a run (the seed is printed).

#include "ChildProcess.h"
#include "DesktopClient.h"
#include "DesktopPaths.h"
#include "TempDir.h"
#include "TextFiles.h"
#include "WaitUntil.h"
#include "profile/IniText.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <sys/socket.h>

namespace pathwise::testing {
namespace {

using namespace std::chrono_literals;
using desktop::DesktopClient;
using desktop::Hwnd;
using Clock = std::chrono::steady_clock;

constexpr auto kSendBound = 3000ms;

// A completed profile write, as a caller printed it.
struct Write {
    std::string file, section, key, value;
};

// One program of the system, started again after each kill.
struct Role {
    std::string name;
    std::string program;
    std::function<std::vector<std::string>()> args;
    std::optional<ChildProcess> process{};
    Hwnd window = 0; // a caller's window, from its "ready" line
    int kills = 0;
    int endedByThemselves = 0;
};

struct Counts {
    int kills = 0, restarts = 0, sendsAnswered = 0, sendsFailed = 0, calls = 0;
    std::vector<Write> writes;
};

std::string environmentOr(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : fallback;
}

pid_t peerPid(int socket) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &credentials, &size);
    return credentials.pid;
}

bool processGone(pid_t pid) {
    return pid <= 0 || (::kill(pid, 0) != 0 && errno == ESRCH);
}

class Chaos : public ::testing::Test {
protected:
    PrivateDesktop desktop_;
    TempDir settings_;
    TempDir project_;
    std::string helpFile_;
    std::string projectFile_;
    std::unique_ptr<DesktopClient> driver_;
    std::vector<Role> roles_;
    Counts counts_;
    std::mt19937 random_;
    int generation_ = 0;

    void SetUp() override {
        ::setenv("PATHWISE_HOST", "headless", 1);
        ::setenv("PATHWISE_MODAL_TIMEOUT_MS", "2000", 1);
        ::setenv("PATHWISE_SEND_TIMEOUT_MS", std::to_string(kSendBound.count()).c_str(), 1);
        ::setenv("PATHWISE_SETTINGS_DIR", settings_.path().c_str(), 1);
        for (const auto& entry : std::filesystem::directory_iterator(DEMO_DIR))
            std::filesystem::copy_file(entry.path(), project_.path() / entry.path().filename());
        helpFile_ = (project_.path() / "DEMO.HLP").string();
        projectFile_ = (project_.path() / "DEMO.HPJ").string();
        writeTextFile(settings_.path() / "WIN.INI", "[LODESTAR]\nUseColours=1\n");

        const unsigned seed = std::stoul(
            environmentOr("PATHWISE_CHAOS_SEED", std::to_string(std::random_device{}())));
        std::cout << "chaos seed " << seed << std::endl;
        random_.seed(seed);

        roles_.push_back({"viewer", "winhelp", [this] { return std::vector{helpFile_}; }});
        roles_.push_back({"tracker", "pathwise", [] { return std::vector<std::string>{}; }});
        for (const char* name : {"1", "2", "3"})
            roles_.push_back({std::string("caller") + name, "chaos_caller", [this, name] {
                                  return std::vector<std::string>{"run", name,
                                                                  std::to_string(++generation_),
                                                                  helpFile_, projectFile_};
                              }});
    }

    void TearDown() override {
        // After a failure, programs the tracker started are left too.
        if (driver_)
            for (const auto& [pid, hwnd] : programsOnTheDesktop())
                ::kill(pid, SIGKILL);
        for (Role& role : roles_)
            role.process.reset(); // killed if still running
    }

    int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }

    Hwnd find(const std::string& className) { return driver_->findWindow(className); }

    // Handles of the top-level windows of a process.
    std::vector<Hwnd> windowsOf(pid_t pid) {
        std::vector<Hwnd> found;
        for (Hwnd hwnd : driver_->listWindows())
            if (auto info = driver_->windowInfo(hwnd); info && info->pid == pid)
                found.push_back(hwnd);
        return found;
    }

    void start(Role& role) {
        role.window = 0;
        role.process.emplace(builtProgram(role.program), role.args());
    }

    // What the callers printed: their windows, calls and completed writes.
    void drain() {
        for (Role& role : roles_) {
            if (!role.process || role.program != "chaos_caller")
                continue;
            while (auto line = role.process->readLine(2ms)) {
                std::istringstream words(*line);
                std::string kind;
                words >> kind;
                if (kind == "ready") {
                    words >> role.window;
                } else if (kind == "call") {
                    ++counts_.calls;
                } else if (kind == "wrote") {
                    Write w;
                    words >> w.file >> w.section >> w.key >> w.value;
                    counts_.writes.push_back(w);
                }
            }
        }
    }

    // A send to every program's window the driver knows of.
    void sendToEveryone() {
        std::vector<Hwnd> targets{find("MS_WINHELP"), find("TrackerMain")};
        for (const Role& role : roles_)
            targets.push_back(role.window);
        for (Hwnd hwnd : targets) {
            if (hwnd == 0)
                continue;
            if (driver_->send(hwnd, 0 /* WM_NULL */))
                ++counts_.sendsAnswered;
            else
                ++counts_.sendsFailed; // its program was killed a moment ago
        }
    }

    // Kills the program and waits until the desktop has let its windows go,
    // so that the one started next does not take it for a running instance.
    // The viewer is whichever runs: the tracker starts one of its own when it
    // needs the viewer between a kill and its restart.
    void kill(Role& role) {
        std::set<pid_t> victims{role.process->pid()};
        if (role.name == "viewer")
            for (Hwnd hwnd : driver_->listWindows())
                if (auto info = driver_->windowInfo(hwnd); info && info->className == "MS_WINHELP")
                    victims.insert(info->pid);
        for (pid_t pid : victims)
            ::kill(pid, SIGKILL);
        (void)role.process->wait(5s);
        for (pid_t pid : victims)
            ASSERT_TRUE(waitUntil([&] { return windowsOf(pid).empty(); }, 10s));
        ++role.kills;
        ++counts_.kills;
    }

    // A program that ended without being killed must have ended cleanly (a
    // viewer started while another runs hands its file over and ends).
    void restartEnded() {
        for (Role& role : roles_)
            if (auto status = role.process->wait(0ms)) {
                EXPECT_LT(*status, 128) << role.name << " crashed";
                ++role.endedByThemselves;
                start(role);
            }
    }

    void waitAWhile(std::chrono::milliseconds span) {
        const auto until = Clock::now() + span;
        while (Clock::now() < until) {
            drain();
            sendToEveryone();
            std::this_thread::sleep_for(50ms);
        }
    }

    void startSystem() {
        auto connected = DesktopClient::connect("CHAOSDRIVER");
        ASSERT_TRUE(connected) << connected.error().message;
        driver_ = std::move(*connected);
        start(roles_[0]);
        ASSERT_TRUE(waitUntil([&] { return find("MS_WINHELP") != 0; }, 15s));
        start(roles_[1]);
        ASSERT_TRUE(waitUntil([&] { return find("TrackerMain") != 0; }, 15s));
        for (std::size_t i = 2; i < roles_.size(); ++i)
            start(roles_[i]);
    }

    void runKills(std::chrono::seconds span) {
        const auto end = Clock::now() + span;
        while (Clock::now() < end) {
            waitAWhile(std::chrono::milliseconds(150 + pick(1000)));
            restartEnded();
            Role& victim = roles_[static_cast<std::size_t>(pick(static_cast<int>(roles_.size())))];
            drain();
            kill(victim);
            start(victim);
            ++counts_.restarts;
        }
    }

    // What of the system is not (yet) on the desktop.
    std::string notYetThere() {
        drain();
        std::string missing;
        if (find("MS_WINHELP") == 0)
            missing += " viewer";
        if (find("TrackerMain") == 0)
            missing += " tracker";
        for (const Role& role : roles_)
            if (role.program == "chaos_caller" && role.window == 0)
                missing += " " + role.name;
        return missing;
    }

    // Every program on the desktop but the driver, and one window of each.
    std::map<pid_t, Hwnd> programsOnTheDesktop() {
        std::map<pid_t, Hwnd> programs;
        for (Hwnd hwnd : driver_->listWindows())
            if (auto info = driver_->windowInfo(hwnd); info && info->pid != ::getpid())
                programs.emplace(info->pid, hwnd);
        return programs;
    }

    std::string sharedState() {
        ChildProcess state(builtProgram("chaos_caller"), {"state"});
        auto line = state.expect("state ", 10s);
        (void)state.wait(5s);
        return line.value_or("");
    }

    void endEverything(const std::map<pid_t, Hwnd>& programs, pid_t service) {
        driver_.reset();
        for (Role& role : roles_)
            role.process.reset();
        // A viewer the tracker started in the moment between a kill and a
        // restart is no child of ours; it goes too.
        for (const auto& [pid, hwnd] : programs)
            if (!processGone(pid))
                ::kill(pid, SIGKILL);
        EXPECT_TRUE(waitUntil([&] { return processGone(service); }, 20s))
            << "the service ends when the last program has gone";
        EXPECT_FALSE(std::filesystem::exists(desktop::socketPath(desktop_.path())));
        for (const auto& entry : std::filesystem::directory_iterator(desktop_.path()))
            EXPECT_FALSE(entry.is_socket()) << entry.path();
    }

    void expectEveryWriteKept() {
        const auto winIni = profile::IniText::parse(readTextFile(settings_.path() / "WIN.INI"));
        const auto project = profile::IniText::parse(readTextFile(projectFile_));
        int lost = 0;
        for (const Write& w : counts_.writes) {
            const auto& file = w.file == "project" ? project : winIni;
            if (file.value(w.section, w.key) != std::optional<std::string_view>(w.value))
                ++lost;
        }
        EXPECT_EQ(lost, 0) << "writes that completed but are not in their file";
        EXPECT_EQ(winIni.value("LODESTAR", "UseColours"), std::optional<std::string_view>("1"));
        // Every line of the demo's project file is still there, in order.
        const auto original =
            profile::IniText::parse(readTextFile(std::filesystem::path(DEMO_DIR) / "DEMO.HPJ"));
        std::size_t at = 0;
        for (const auto& line : project.lines())
            if (at < original.lines().size() && line.text == original.lines()[at].text)
                ++at;
        EXPECT_EQ(at, original.lines().size()) << "a line of the project file was lost";
    }
};

TEST_F(Chaos, ProgramsKilledAtRandomLoseNothing) {
    ASSERT_NO_FATAL_FAILURE(startSystem());
    const pid_t service = peerPid(driver_->fd());
    const auto span =
        std::chrono::seconds(std::stoi(environmentOr("PATHWISE_CHAOS_SECONDS", "40")));
    ASSERT_NO_FATAL_FAILURE(runKills(span));

    // The last ones started settle: the viewer shows its file, the tracker
    // has taken it, every caller has its window.
    restartEnded();
    ASSERT_TRUE(waitUntil([&] { return notYetThere().empty(); }, 20s)) << notYetThere();
    waitAWhile(1s);
    ASSERT_TRUE(driver_->ping()) << "the service is alive";

    const auto programs = programsOnTheDesktop();
    EXPECT_GE(programs.size(), roles_.size());
    for (const auto& [pid, hwnd] : programs) {
        const auto sent = Clock::now();
        auto answer = driver_->send(hwnd, 0);
        EXPECT_TRUE(answer) << "program " << pid << ": " << answer.error().message;
        EXPECT_LT(Clock::now() - sent, kSendBound);
    }

    // The shared state is whole, names the help file and follows the live
    // tracker (the tracker tells the library its window when it starts).
    const std::string tracker = std::to_string(find("TrackerMain"));
    std::string state;
    EXPECT_TRUE(waitUntil(
        [&] {
            state = sharedState();
            return state.find(" tracker=" + tracker + " ") != std::string::npos;
        },
        15s))
        << state;
    EXPECT_NE(state.find("registered=" + helpFile_ + " "), std::string::npos) << state;
    EXPECT_NE(state.find(" sound=1"), std::string::npos) << state;

    drain();
    endEverything(programs, service);
    expectEveryWriteKept();

    std::map<std::string, int> writesPerFile;
    for (const Write& w : counts_.writes)
        ++writesPerFile[w.file];
    std::cout << "chaos: " << span.count() << " s, kills " << counts_.kills;
    for (const Role& role : roles_)
        std::cout << " " << role.name << "=" << role.kills;
    std::cout << ", restarts " << counts_.restarts << ", ended by themselves";
    for (const Role& role : roles_)
        std::cout << " " << role.name << "=" << role.endedByThemselves;
    std::cout << ", sends answered " << counts_.sendsAnswered << ", failed " << counts_.sendsFailed
              << ", library calls " << counts_.calls << ", writes WIN.INI "
              << writesPerFile["winini"] << " project " << writesPerFile["project"]
              << ", programs at the end " << programs.size() << ", lost 0" << std::endl;
    EXPECT_GT(counts_.kills, 0);
    EXPECT_FALSE(counts_.writes.empty());
}

} // namespace
} // namespace pathwise::testing
