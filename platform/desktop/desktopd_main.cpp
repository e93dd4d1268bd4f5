// pathwise-desktopd: the desktop service. Started by the first program of a
// desktop (see ServiceLauncher); ends when the last program has left.
//
//   pathwise-desktopd --dir DIR [--foreground]
//
// Without --foreground it leaves its starter at once, so the starter does not
// have to wait for it. PATHWISE_SEND_TIMEOUT_MS bounds how long a sent
// message may wait for its answer (default 5000).

#include "DesktopService.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    std::string dir;
    bool foreground = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--dir") == 0 && i + 1 < argc)
            dir = argv[++i];
        else if (std::strcmp(argv[i], "--foreground") == 0)
            foreground = true;
        else {
            std::fprintf(stderr, "usage: pathwise-desktopd --dir DIR [--foreground]\n");
            return 2;
        }
    }
    if (dir.empty()) {
        std::fprintf(stderr, "usage: pathwise-desktopd --dir DIR [--foreground]\n");
        return 2;
    }
    std::signal(SIGPIPE, SIG_IGN);
    // Nothing the starter had open belongs to the service.
    ::close_range(3, ~0u, 0);
    if (!foreground) {
        pid_t child = ::fork(); // the service itself is single-threaded here
        if (child < 0)
            return 1;
        if (child > 0)
            return 0;
        ::setsid();
        // Let go of the starter's terminal and pipes: a test runner waits for
        // them to close. What the service has to say goes to its log.
        int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
        int log =
            ::open((dir + "/desktop.log").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        ::dup2(null, 0);
        ::dup2(null, 1);
        ::dup2(log >= 0 ? log : null, 2);
    }
    pathwise::desktop::DesktopService::Options options;
    options.directory = dir;
    if (const char* timeout = std::getenv("PATHWISE_SEND_TIMEOUT_MS"); timeout != nullptr) {
        long ms = std::strtol(timeout, nullptr, 10);
        if (ms > 0 && ms < 3600 * 1000)
            options.sendTimeout = std::chrono::milliseconds(ms);
    }
    return pathwise::desktop::DesktopService(options).run();
}
