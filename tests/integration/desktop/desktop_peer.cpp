// A program for the desktop's integration tests: it connects to the desktop
// of PATHWISE_DESKTOP as module MODULE and does what its command says,
// printing one line per thing that happens.
//
//   desktop_peer MODULE serve CLASS [OWNER]   a window that answers sends:
//        0x400 → wparam × 2; 0x401 → sends 0x402 to window wparam and answers
//        its result + 1; 0x403 → never answers
//   desktop_peer MODULE segment NAME SIZE     attach, print the first word, add 1
//   desktop_peer MODULE crowd CLASS COUNT     COUNT windows that answer sends as
//        "serve" does; posted messages are taken silently (for the benchmarks);
//        prints the handle of the last one
//   desktop_peer MODULE deaf CLASS            a window, then never reads again

#include "DesktopClient.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <unistd.h>

using namespace pathwise::desktop;

namespace {

void say(const char* format, auto... args) {
    std::printf(format, args...);
    std::printf("\n");
    std::fflush(stdout);
}

void report(const DesktopEvent& event) {
    std::visit(
        [](const auto& e) {
            using T = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<T, PostedEvent>)
                say("posted %u %u %d %s", e.msg, e.wparam, e.lparam, e.text.c_str());
            else if constexpr (std::is_same_v<T, FocusEvent>)
                say("focus %u %s %u", e.hwnd, e.gained ? "gained" : "lost", e.other);
            else if constexpr (std::is_same_v<T, ActivateEvent>)
                say("activate %u %s %u", e.hwnd, e.active ? "active" : "inactive", e.other);
            else if constexpr (std::is_same_v<T, WindowDestroyedEvent>)
                say("gone %u %u", e.hwnd, e.owner);
            else if constexpr (std::is_same_v<T, WindowChangedEvent>)
                say("changed %u", e.info.hwnd);
            else if constexpr (std::is_same_v<T, PaintEvent>)
                say("paint %u", e.hwnd);
        },
        event);
}

[[noreturn]] void idle(DesktopClient& client, bool quiet = false) {
    for (;;) {
        if (!client.pump(std::chrono::milliseconds(200))) {
            say("lost");
            std::exit(1);
        }
        while (auto event = client.takeEvent())
            if (!quiet)
                report(*event);
    }
}

SendAnswer serveSend(DesktopClient& client, const SendEvent& e) {
    switch (e.msg) {
    case 0x400:
        return {static_cast<std::int32_t>(e.wparam * 2), "doubled"};
    case 0x401: {
        auto inner = client.send(static_cast<Hwnd>(e.wparam), 0x402);
        say("nested %d", inner ? inner->result : -1);
        return {inner ? inner->result + 1 : -1, {}};
    }
    case 0x403:
        say("hanging");
        std::this_thread::sleep_for(std::chrono::hours(1));
        return {};
    case kDestroyRequest:
        say("destroy-request %u", e.hwnd);
        return {client.destroyWindow(e.hwnd) ? 1 : 0, {}};
    default:
        return {};
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: desktop_peer MODULE serve CLASS [OWNER] | segment NAME SIZE\n");
        return 2;
    }
    auto connected = DesktopClient::connect(argv[1]);
    if (!connected) {
        say("error %s", connected.error().message.c_str());
        return 1;
    }
    DesktopClient& client = **connected;
    const std::string command = argv[2];

    if (command == "serve" && argc >= 4) {
        CreateWindow request;
        request.className = argv[3];
        request.title = std::string(argv[3]) + " window";
        request.owner = argc >= 5 ? static_cast<Hwnd>(std::atoi(argv[4])) : 0;
        request.rect = {10, 10, 210, 110};
        request.flags = kVisible | kEnabled;
        auto hwnd = client.createWindow(request);
        if (!hwnd) {
            say("error %s", hwnd.error().message.c_str());
            return 1;
        }
        client.setSendHandler([&client](const SendEvent& e) { return serveSend(client, e); });
        say("hwnd %u", *hwnd);
        idle(client);
    }
    if (command == "crowd" && argc >= 5) {
        const int count = std::atoi(argv[4]);
        Hwnd last = 0;
        for (int i = 0; i < count; ++i) {
            CreateWindow request;
            request.className = argv[3];
            request.rect = {10, 10, 210, 110};
            request.flags = kVisible | kEnabled;
            auto hwnd = client.createWindow(request);
            if (!hwnd) {
                say("error %s", hwnd.error().message.c_str());
                return 1;
            }
            last = *hwnd;
        }
        client.setSendHandler([&client](const SendEvent& e) { return serveSend(client, e); });
        say("hwnd %u", last);
        idle(client, true);
    }
    if (command == "deaf" && argc >= 4) {
        CreateWindow request;
        request.className = argv[3];
        request.rect = {10, 10, 210, 110};
        auto hwnd = client.createWindow(request);
        if (!hwnd) {
            say("error %s", hwnd.error().message.c_str());
            return 1;
        }
        say("hwnd %u", *hwnd);
        for (;;)
            ::pause();
    }
    if (command == "segment" && argc >= 5) {
        auto segment =
            client.attachSegment(argv[3], static_cast<std::uint32_t>(std::atoi(argv[4])));
        if (!segment) {
            say("error %s", segment.error().message.c_str());
            return 1;
        }
        auto* word = static_cast<std::uint32_t*>(segment->data());
        say("segment created=%d value=%u", segment->created() ? 1 : 0, *word);
        *word += 1;
        say("wrote %u", *word);
        idle(client);
    }
    std::fprintf(stderr, "desktop_peer: unknown command %s\n", command.c_str());
    return 2;
}
