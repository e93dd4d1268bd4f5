#pragma once

// Connecting to the desktop: the first program that finds no service starts
// one. The start lock makes two programs that start at once end with one
// service, and keeps a service that is about to end from losing a newcomer.

#include "Fd.h"
#include "Result.h"

#include <filesystem>

namespace pathwise::desktop {

// The environment variable that names the service program (else it is looked
// for beside the running program, then among the programs of the tree the
// desktop library belongs to).
inline constexpr const char* kServiceProgramEnv = "PATHWISE_DESKTOPD";

// Holds the start lock of a desktop while it lives.
class StartLock {
public:
    static Result<StartLock> take(const std::filesystem::path& dir);
    StartLock(StartLock&&) = default;
    StartLock& operator=(StartLock&&) = default;
    ~StartLock();

private:
    explicit StartLock(Fd fd) : fd_(std::move(fd)) {}
    Fd fd_;
};

// A connected socket to the desktop service of `dir`, starting the service
// when none runs. The caller keeps the lock until it has been greeted.
Result<Fd> connectOrStart(const std::filesystem::path& dir);

std::filesystem::path serviceProgram();

} // namespace pathwise::desktop
