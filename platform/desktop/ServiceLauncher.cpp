#include "ServiceLauncher.h"

#include "DesktopPaths.h"
#include "Socket.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace pathwise::desktop {

Result<StartLock> StartLock::take(const std::filesystem::path& dir) {
    Fd fd(::open(lockPath(dir).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (!fd.valid())
        return Error{"cannot open the desktop's start lock: " + std::string(std::strerror(errno))};
    int rc;
    do {
        rc = ::flock(fd.get(), LOCK_EX);
    } while (rc != 0 && errno == EINTR);
    return StartLock(std::move(fd));
}

StartLock::~StartLock() {
    if (fd_.valid())
        ::flock(fd_.get(), LOCK_UN);
}

namespace {

constexpr const char* kServiceName = "pathwise-desktopd";

// The folder of this library (libpathwise_desktop.so), wherever the program
// that loaded it lies.
std::filesystem::path libraryFolder() {
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&serviceProgram), &info) == 0 || info.dli_fname == nullptr)
        return {};
    std::error_code ec;
    const auto library = std::filesystem::canonical(info.dli_fname, ec);
    return ec ? std::filesystem::path{} : library.parent_path();
}

// Where the service may lie: beside the running program; among the
// programs of the tree this library belongs to, which a program of another
// place (one that loads LODESTAR) reaches only through the library: bin/
// beside lib/ in a build, the programs' folder of an installation as seen
// from the private library folder.
std::vector<std::filesystem::path> serviceCandidates() {
    std::vector<std::filesystem::path> candidates;
    std::error_code ec;
    if (auto self = std::filesystem::read_symlink("/proc/self/exe", ec); !ec)
        candidates.push_back(self.parent_path() / kServiceName);
    if (const auto lib = libraryFolder(); !lib.empty()) {
        candidates.push_back(lib.parent_path() / "bin" / kServiceName);
        candidates.push_back((lib / PATHWISE_PROGRAMS_FROM_LIBRARY).lexically_normal() /
                             kServiceName);
    }
    if (candidates.empty())
        candidates.emplace_back(kServiceName);
    return candidates;
}

bool isProgram(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) == 0;
}

} // namespace

std::filesystem::path serviceProgram() {
    if (const char* own = std::getenv(kServiceProgramEnv); own != nullptr && *own != '\0')
        return own;
    const auto candidates = serviceCandidates();
    for (const auto& candidate : candidates)
        if (isProgram(candidate))
            return candidate;
    return candidates.back();
}

namespace {

Status startService(const std::filesystem::path& dir) {
    const std::string program = serviceProgram().string();
    const std::string dirText = dir.string();
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>("--dir"),
                    const_cast<char*>(dirText.c_str()), nullptr};
    pid_t pid = 0;
    if (int rc = ::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ); rc != 0)
        return Error{"cannot start the desktop service " + program + ": " + std::strerror(rc)};
    // The service leaves its starter at once; collect that first process.
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return Error{"the desktop service " + program + " did not start"};
    return Ok{};
}

} // namespace

Result<Fd> connectOrStart(const std::filesystem::path& dir) {
    auto first = connectUnix(socketPath(dir));
    if (first)
        return first;
    if (auto started = startService(dir); !started)
        return started.error();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        auto socket = connectUnix(socketPath(dir));
        if (socket || std::chrono::steady_clock::now() > deadline)
            return socket;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

} // namespace pathwise::desktop
