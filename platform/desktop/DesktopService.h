#pragma once

// The desktop service: one process per desktop that keeps the table of all
// programs' windows, the focus, the active window, the capture, the screen,
// which programs run, and the shared segments, and carries messages between
// programs. Single-threaded: one poll loop serves every connection.

#include "ClientConnection.h"
#include "Fd.h"
#include "Protocol.h"
#include "SegmentTable.h"
#include "WindowTable.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

namespace pathwise::desktop {

class DesktopService {
public:
    struct Options {
        std::filesystem::path directory;
        std::chrono::milliseconds sendTimeout{5000};
        // How long a service nobody connects to waits before it ends.
        std::chrono::milliseconds idleExit{10000};
    };

    explicit DesktopService(Options options);
    // Listens and serves until the last program has left. The exit code.
    int run();

    // Message handlers, one per request; nothing means "answered later".
#define PATHWISE_X(number, Name, Reply) std::optional<Reply> handle(ClientConnection&, const Name&);
    PATHWISE_DESKTOP_REQUESTS(PATHWISE_X)
#undef PATHWISE_X

private:
    using Clock = std::chrono::steady_clock;
    struct PendingSend {
        std::uint32_t from;
        std::uint32_t seq;
        std::uint32_t to;
        Clock::time_point deadline;
        Hwnd destroying = 0; // a destroy request for this window, answered with a StatusReply
    };

    // The key of the listening socket among the watched descriptors; programs
    // are watched under their connection's id, which starts at 1.
    static constexpr std::uint32_t kListenerKey = 0;

    bool watch(int fd, std::uint32_t key);
    bool acceptClients();
    void serve(ClientConnection& client);
    bool dispatch(ClientConnection& client, const RawFrame& frame);
    void drop(std::uint32_t clientId, const char* why);
    bool readyToExit();
    void expireSends();
    int pollTimeoutMs() const;

    ClientConnection* client(std::uint32_t id);
    ClientConnection* ownerOf(Hwnd hwnd);
    void destroyWindows(Hwnd hwnd);
    void forget(Hwnd hwnd);
    void notifyChanged(const WindowRecord& record, std::uint32_t requester);
    void moveFocus(Hwnd to);
    void activate(Hwnd topLevel);
    void answerSend(std::uint32_t sendId, const SendResult& result);
    void forward(ClientConnection& from, const SendMessage& m, Hwnd destroying);

    Options options_;
    Fd listener_;
    Fd poller_;
    Fd lock_;
    std::map<std::uint32_t, std::unique_ptr<ClientConnection>> clients_;
    std::uint32_t nextClient_ = 1;
    bool hadClient_ = false;
    Clock::time_point started_ = Clock::now();

    WindowTable windows_;
    SegmentTable segments_;
    std::map<std::uint32_t, PendingSend> sends_;
    std::uint32_t nextSend_ = 1;
    std::uint32_t currentSeq_ = 0; // the sequence number of the request being handled
    Hwnd focus_ = 0, active_ = 0, capture_ = 0;
    Rect screen_{0, 0, 1024, 768};
};

} // namespace pathwise::desktop
