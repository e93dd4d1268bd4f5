#pragma once

// A program started by a test, with its standard output read line by line.

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace pathwise::testing {

class ChildProcess {
public:
    // Starts `program` with `args` (no shell); its standard output comes to us.
    ChildProcess(const std::string& program, const std::vector<std::string>& args);
    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess(); // kills the program if it still runs

    pid_t pid() const { return pid_; }
    // The next line it printed, or nothing when none came within `wait`.
    std::optional<std::string> readLine(std::chrono::milliseconds wait = std::chrono::seconds(10));
    // Reads lines until one starts with `prefix`; returns the rest of it.
    std::optional<std::string> expect(const std::string& prefix,
                                      std::chrono::milliseconds wait = std::chrono::seconds(10));
    void kill(int signal = 9);
    // Its exit status, waiting at most `wait`; nothing if it still runs.
    std::optional<int> wait(std::chrono::milliseconds wait = std::chrono::seconds(10));

private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string buffer_;
    bool reaped_ = false;
};

// The path of a program built beside the test programs.
std::string builtProgram(const std::string& name);

} // namespace pathwise::testing
