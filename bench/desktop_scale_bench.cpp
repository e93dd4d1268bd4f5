// The desktop with many programs on it: a sent message's round trip and the
// rate of posted messages with 2, 16 and 64 connected programs that each own
// 100 windows, and what the service's memory grows by per program and per
// window.
//
// A "program" here is one connection to the desktop, as each program has one:
// the peer that answers is a process of its own (desktop_peer); this process
// is the sender, and it holds the connections of all the other programs.
// The ratio lines compare the send at 16 and 64 programs with the send at 2.
//
//   desktop_scale_bench --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true

#include "ChildProcess.h"
#include "DesktopClient.h"
#include "RatioReporter.h"
#include "TempDir.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <csignal>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <vector>

using namespace pathwise::desktop;
using pathwise::testing::ChildProcess;

namespace {

constexpr int kWindowsPerProgram = 100;
constexpr int kPostBatch = 1000;
constexpr std::uint32_t kEcho = 0x400; // the peer answers wparam × 2

Result<Hwnd> ownWindow(DesktopClient& client, const std::string& className) {
    CreateWindow request;
    request.className = className;
    request.rect = {0, 0, 100, 100};
    request.flags = kVisible | kEnabled;
    return client.createWindow(request);
}

bool ownWindows(DesktopClient& client, int count) {
    for (int i = 0; i < count; ++i)
        if (!ownWindow(client, "Crowd"))
            return false;
    return true;
}

// The desktop service's process: the other end of a program's connection.
pid_t servicePid(DesktopClient& client) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (::getsockopt(client.fd(), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return 0;
    return credentials.pid;
}

// The time a process has spent on a processor, in microseconds: the
// service's own work, which the load of other programs on the machine does
// not stretch as it stretches a round trip.
double cpuMicroseconds(pid_t pid) {
    std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
    double ns = 0;
    schedstat >> ns;
    return ns / 1000;
}

// The resident memory of a process, in bytes.
double residentBytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string word;
    while (status >> word)
        if (word == "VmRSS:") {
            double kib = 0;
            status >> kib;
            return kib * 1024;
        }
    return 0;
}

// `programs` programs on a fresh desktop, each with its windows: this one
// (the sender), the answering peer, and programs - 2 more connections.
struct Crowd {
    pathwise::testing::PrivateDesktop desktop;
    std::unique_ptr<DesktopClient> self;
    std::vector<std::unique_ptr<DesktopClient>> others;
    std::optional<ChildProcess> peer;
    Hwnd peerWindow = 0;
    int programs = 0;
    pid_t service = 0;

    bool start(int count) {
        programs = count;
        auto connected = DesktopClient::connect("BENCH", desktop.path());
        if (!connected || !ownWindows(**connected, kWindowsPerProgram))
            return false;
        self = std::move(*connected);
        service = servicePid(*self);
        peer.emplace(
            pathwise::testing::builtProgram("desktop_peer"),
            std::vector<std::string>{"PEER", "crowd", "Echo", std::to_string(kWindowsPerProgram)});
        auto line = peer->expect("hwnd ", std::chrono::seconds(60));
        peerWindow = line ? static_cast<Hwnd>(std::stoi(*line)) : 0;
        for (int i = 2; i < count; ++i) {
            auto other = DesktopClient::connect("OTHER" + std::to_string(i), desktop.path());
            if (!other || !ownWindows(**other, kWindowsPerProgram))
                return false;
            others.push_back(std::move(*other));
        }
        return peerWindow != 0;
    }
};

// Each crowd is made once, on a desktop of its own, and kept to the end, so
// the benchmarks may run interleaved (--benchmark_enable_random_interleaving):
// on a machine shared with other work, the sizes then see the same load.
Crowd* crowdOf(int programs) {
    static std::map<int, std::unique_ptr<Crowd>> crowds;
    auto& crowd = crowds[programs];
    if (!crowd) {
        crowd = std::make_unique<Crowd>();
        if (!crowd->start(programs))
            crowd.reset();
    }
    return crowd.get();
}

void SendRoundTrip(benchmark::State& state, int programs) {
    Crowd* crowd = crowdOf(programs);
    if (crowd == nullptr) {
        state.SkipWithError("no desktop");
        return;
    }
    std::uint32_t i = 0;
    const double serviceBefore = cpuMicroseconds(crowd->service);
    for (auto _ : state) {
        auto answer = crowd->self->send(crowd->peerWindow, kEcho, ++i);
        if (!answer || answer->result != static_cast<std::int32_t>(2 * i)) {
            state.SkipWithError("send failed");
            break;
        }
    }
    state.counters["service_us"] =
        (cpuMicroseconds(crowd->service) - serviceBefore) / std::max<double>(1, i);
    state.counters["programs"] = programs;
    state.counters["windows"] = programs * kWindowsPerProgram;
}

// A batch of posts, then one send: once its answer is back, the peer has
// read every message posted before it.
void PostRate(benchmark::State& state, int programs) {
    Crowd* crowd = crowdOf(programs);
    if (crowd == nullptr) {
        state.SkipWithError("no desktop");
        return;
    }
    const double serviceBefore = cpuMicroseconds(crowd->service);
    for (auto _ : state) {
        for (int i = 0; i < kPostBatch; ++i)
            if (!crowd->self->post(crowd->peerWindow, 0x111, static_cast<std::uint32_t>(i))) {
                state.SkipWithError("post failed");
                return;
            }
        if (!crowd->self->send(crowd->peerWindow, kEcho, 1)) {
            state.SkipWithError("send failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kPostBatch);
    state.counters["service_us"] = (cpuMicroseconds(crowd->service) - serviceBefore) /
                                   std::max<double>(1, state.iterations() * kPostBatch);
    state.counters["programs"] = programs;
}

// What the service's memory grows by for each further program (a connection
// with no window) and for each further window (all of one program).
void ServiceMemory(benchmark::State& state) {
    constexpr int kPrograms = 200;
    constexpr int kWindows = 10000;
    for (auto _ : state) {
        pathwise::testing::PrivateDesktop desktop;
        auto first = DesktopClient::connect("BENCH", desktop.path());
        if (!first) {
            state.SkipWithError("no desktop");
            return;
        }
        const pid_t service = servicePid(**first);
        const double base = residentBytes(service);
        std::vector<std::unique_ptr<DesktopClient>> programs;
        for (int i = 0; i < kPrograms; ++i)
            if (auto other = DesktopClient::connect("OTHER", desktop.path()))
                programs.push_back(std::move(*other));
        (void)(*first)->ping();
        const double withPrograms = residentBytes(service);
        if (!ownWindows(**first, kWindows)) {
            state.SkipWithError("create window failed");
            return;
        }
        const double withWindows = residentBytes(service);
        state.counters["bytes_per_program"] = (withPrograms - base) / programs.size();
        state.counters["bytes_per_window"] = (withWindows - withPrograms) / kWindows;
        state.counters["service_bytes"] = withWindows;
    }
}

} // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    for (int programs : {2, 16, 64}) {
        const std::string n = std::to_string(programs);
        benchmark::RegisterBenchmark(("SendAt" + n + "Programs").c_str(), SendRoundTrip, programs)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("PostsAt" + n + "Programs").c_str(), PostRate, programs)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("ServiceMemory", ServiceMemory)->Iterations(1);
    benchmark::Initialize(&argc, argv);
    pathwise::bench::RatioReporter reporter(std::vector<std::pair<std::string, std::string>>{
        {"SendAt16Programs", "SendAt2Programs"},
        {"SendAt64Programs", "SendAt2Programs"},
        {"PostsAt64Programs", "PostsAt2Programs"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
