#pragma once

// A private desktop with this test as one program on it, and peers: other
// programs (desktop_peer) that the test starts and reads.

#include "ChildProcess.h"
#include "DesktopClient.h"
#include "TempDir.h"
#include "WaitUntil.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace pathwise::testing {

using namespace pathwise::desktop;

class DesktopFixture : public ::testing::Test {
protected:
    DesktopFixture() {
        // Short enough for a test to see a send fail, long enough for a busy machine.
        ::setenv("PATHWISE_SEND_TIMEOUT_MS", "1500", 1);
    }

    DesktopClient& self() {
        if (!client_) {
            auto connected = DesktopClient::connect("TESTER");
            if (!connected)
                throw std::runtime_error(connected.error().message);
            client_ = std::move(*connected);
        }
        return *client_;
    }

    static ChildProcess startPeer(const std::string& module, std::vector<std::string> args) {
        args.insert(args.begin(), module);
        return ChildProcess(builtProgram("desktop_peer"), args);
    }

    // A peer that owns one window of `className`; its handle comes back in `hwnd`.
    static ChildProcess servingPeer(const std::string& className, Hwnd& hwnd,
                                    const std::string& module = "PEER", Hwnd owner = 0) {
        std::vector<std::string> args{"serve", className};
        if (owner != 0)
            args.push_back(std::to_string(owner));
        ChildProcess peer = startPeer(module, args);
        auto line = peer.expect("hwnd ");
        hwnd = line ? static_cast<Hwnd>(std::stoi(*line)) : 0;
        return peer;
    }

    Hwnd ownWindow(const std::string& className, Hwnd owner = 0) {
        CreateWindow request;
        request.className = className;
        request.title = className;
        request.owner = owner;
        request.rect = {0, 0, 100, 100};
        request.flags = kVisible | kEnabled;
        auto hwnd = self().createWindow(request);
        return hwnd ? *hwnd : 0;
    }

    // The next event of this program for which `match` holds, pumping for it.
    template <class Event, class Match>
    std::optional<Event> awaitEvent(Match match,
                                    std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        std::optional<Event> found;
        waitUntil(
            [&] {
                (void)self().pump(std::chrono::milliseconds(10));
                while (auto event = self().takeEvent())
                    if (auto* e = std::get_if<Event>(&*event); e != nullptr && match(*e)) {
                        found = *e;
                        return true;
                    }
                return false;
            },
            limit);
        return found;
    }

    PrivateDesktop desktop_;
    std::unique_ptr<DesktopClient> client_;
};

} // namespace pathwise::testing
