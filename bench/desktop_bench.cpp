// The desktop's message costs: a sent message's round trip between two
// programs through the service, beside a plain Unix-socket ping-pong between
// two processes (the floor on this machine), and posted-message throughput.

#include "ChildProcess.h"
#include "DesktopClient.h"
#include "RatioReporter.h"
#include "TempDir.h"

#include <benchmark/benchmark.h>
#include <csignal>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace pathwise::desktop;
using pathwise::testing::ChildProcess;

namespace {

// Two processes, one socket pair, one 4-byte word back and forth.
void UnixSocketPingPong(benchmark::State& state) {
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, pair) != 0) {
        state.SkipWithError("socketpair failed");
        return;
    }
    pid_t echo = ::fork();
    if (echo == 0) {
        ::close(pair[0]);
        std::uint32_t word;
        while (::read(pair[1], &word, sizeof(word)) == sizeof(word))
            if (::write(pair[1], &word, sizeof(word)) != sizeof(word))
                break;
        ::_exit(0);
    }
    ::close(pair[1]);
    std::uint32_t word = 0;
    for (auto _ : state) {
        ++word;
        if (::write(pair[0], &word, sizeof(word)) != sizeof(word) ||
            ::read(pair[0], &word, sizeof(word)) != sizeof(word)) {
            state.SkipWithError("ping-pong broke");
            break;
        }
    }
    ::close(pair[0]);
    ::waitpid(echo, nullptr, 0);
}
BENCHMARK(UnixSocketPingPong)->UseRealTime();

// This program and a peer program on a private desktop.
struct TwoPrograms {
    pathwise::testing::PrivateDesktop desktop;
    std::unique_ptr<DesktopClient> self;
    std::optional<ChildProcess> peer;
    Hwnd peerWindow = 0;

    bool start() {
        auto connected = DesktopClient::connect("BENCH");
        if (!connected)
            return false;
        self = std::move(*connected);
        peer.emplace(pathwise::testing::builtProgram("desktop_peer"),
                     std::vector<std::string>{"PEER", "serve", "Echo"});
        auto line = peer->expect("hwnd ");
        peerWindow = line ? static_cast<Hwnd>(std::stoi(*line)) : 0;
        return peerWindow != 0;
    }
};

void SendRoundTrip(benchmark::State& state) {
    TwoPrograms programs;
    if (!programs.start()) {
        state.SkipWithError("no desktop");
        return;
    }
    std::uint32_t i = 0;
    for (auto _ : state) {
        auto answer = programs.self->send(programs.peerWindow, 0x400, ++i);
        if (!answer || answer->result != static_cast<std::int32_t>(2 * i)) {
            state.SkipWithError("send failed");
            break;
        }
    }
}
BENCHMARK(SendRoundTrip)->UseRealTime();

// Posts a batch, then one send: when the send's answer is back, the peer has
// received every message posted before it.
void PostThroughput(benchmark::State& state) {
    TwoPrograms programs;
    if (!programs.start()) {
        state.SkipWithError("no desktop");
        return;
    }
    const int batch = 1000;
    for (auto _ : state) {
        for (int i = 0; i < batch; ++i)
            (void)programs.self->post(programs.peerWindow, 0x111, static_cast<std::uint32_t>(i));
        if (!programs.self->send(programs.peerWindow, 0x400, 1)) {
            state.SkipWithError("send failed");
            break;
        }
        state.PauseTiming();
        // The peer prints each message; let it catch up outside the timing.
        for (int i = 0; i < batch; ++i)
            (void)programs.peer->expect("posted ");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * batch);
}
BENCHMARK(PostThroughput)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    benchmark::Initialize(&argc, argv);
    pathwise::bench::RatioReporter reporter(
        std::vector<std::pair<std::string, std::string>>{{"SendRoundTrip", "UnixSocketPingPong"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
