#include "window/ProgramStart.h"

#include "window/AsciiCase.h"
#include "window/FolderSearch.h"
#include "window/StartSignal.h"

#include <cerrno>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

namespace pathwise::window {

namespace fs = std::filesystem;

namespace {

struct CommandLine {
    std::string program;
    std::string argument;
};

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

CommandLine split(const std::string& line) {
    std::size_t start = 0;
    while (start < line.size() && isBlank(line[start]))
        ++start;
    std::size_t end = start;
    while (end < line.size() && !isBlank(line[end]))
        ++end;
    std::size_t rest = end;
    while (rest < line.size() && isBlank(line[rest]))
        ++rest;
    return {line.substr(start, end - start), line.substr(rest)};
}

bool isProgram(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error) && ::access(path.c_str(), X_OK) == 0;
}

std::vector<std::string> namesFor(const std::string& name) {
    std::vector<std::string> names{name};
    constexpr std::string_view exe = ".exe";
    if (name.size() > exe.size() &&
        equalsIgnoringCase(std::string_view(name).substr(name.size() - exe.size()), exe))
        names.push_back(name.substr(0, name.size() - exe.size()));
    return names;
}

std::vector<fs::path> systemFolders() {
    std::vector<fs::path> folders;
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error)
        folders.push_back(self.parent_path());
    for (auto& folder : splitFolders(std::getenv("PATHWISE_PROGRAMS")))
        folders.push_back(std::move(folder));
    return folders;
}

std::optional<fs::path> findOnPath(const std::string& name) {
    for (const auto& folder : splitFolders(std::getenv("PATH")))
        if (isProgram(folder / name))
            return folder / name;
    return std::nullopt;
}

int startError(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return kProgramNotFound;
    case EACCES:
    case EPERM:
        return 5;
    case ENOMEM:
    case EAGAIN:
        return 8;
    case ENOEXEC:
        return 11;
    default:
        return 0;
    }
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The environment of the started program: ours, with its show command and
// the start signal it closes when it first waits for input.
std::vector<std::string> environmentWith(int show, const StartWait& wait) {
    const std::string showKey = "PATHWISE_SHOW_COMMAND=";
    const std::string signalKey = std::string(kStartedFdEnv) + "=";
    std::vector<std::string> env;
    for (char** each = environ; *each != nullptr; ++each)
        if (!startsWith(*each, showKey) && !startsWith(*each, signalKey))
            env.emplace_back(*each);
    env.push_back(showKey + std::to_string(show));
    if (wait.valid())
        env.push_back(wait.environmentEntry());
    return env;
}

std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (auto& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// The started program is reaped by a detached thread that waits for it: no
// fork of this (multi-threaded) program, and no SIGCHLD handler that would
// take the exit status of children other parts of the program wait for.
void reapWhenDone(pid_t pid) {
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

// Starts the program and, as the old platform did, lets it run until it
// first waits for input (bounded) before the caller goes on: by then it has
// made its windows and told the others what they need to know of it.
int spawn(const fs::path& program, const std::string& argument, int show) {
    std::vector<std::string> args{program.string()};
    if (!argument.empty())
        args.push_back(argument);
    StartWait wait = StartWait::make();
    std::vector<std::string> env = environmentWith(show, wait);
    auto argv = pointersTo(args);
    auto envp = pointersTo(env);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (wait.valid()) // the same number in the program, without close-on-exec
        posix_spawn_file_actions_adddup2(&actions, wait.programEnd(), wait.programEnd());
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    pid_t pid = 0;
    const int error =
        ::posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        return startError(error);
    reapWhenDone(pid);
    (void)wait.waitForProgram();
    return kProgramStarted;
}

} // namespace

std::optional<fs::path> findProgram(const std::string& name) {
    if (name.empty())
        return std::nullopt;
    if (name.find('/') != std::string::npos)
        return isProgram(name) ? std::optional<fs::path>(name) : std::nullopt;
    const auto names = namesFor(name);
    for (const auto& folder : systemFolders())
        for (const auto& each : names)
            if (auto found = findIgnoringCase(folder, each, isProgram))
                return found;
    for (const auto& each : names)
        if (auto found = findOnPath(each))
            return found;
    return std::nullopt;
}

int winExec(const std::string& commandLine, int show) {
    const CommandLine line = split(commandLine);
    const auto program = findProgram(line.program);
    if (!program)
        return kProgramNotFound;
    return spawn(*program, line.argument, show);
}

} // namespace pathwise::window
